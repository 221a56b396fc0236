#pragma once

namespace cutline {

class ComponentRegistry;

// Registers the dialogue layer's components under their class names, with
// the methods their layouts bind. The app calls it before the first layout
// loads.
void RegisterHudComponents(ComponentRegistry& registry);

}  // namespace cutline
