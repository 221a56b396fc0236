#pragma once

namespace cutline {

class ComponentRegistry;

// Registers the localising components (LocalizedText, LocalizedImage,
// LocalizedColor) under their class names. The app calls it before the first
// layout loads.
void RegisterContentComponents(ComponentRegistry& registry);

}  // namespace cutline
