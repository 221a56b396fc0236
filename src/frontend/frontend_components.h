#pragma once

namespace cutline {

class ComponentRegistry;

// Registers the persistent managers of sound, ads, connectivity and the
// loading overlay, and the simulated ad's screen, under their class names
// with the methods their layouts bind. The app calls it before the first
// layout loads.
void RegisterFrontendComponents(ComponentRegistry& registry);

// The hint offer, its detail view and the hint button.
void RegisterHintComponents(ComponentRegistry& registry);

}  // namespace cutline
