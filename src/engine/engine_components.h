#pragma once

namespace cutline {

class ComponentRegistry;

// Registers the runtime's own components (Image, Text, Button, InputField,
// ScrollRect, VerticalLayoutGroup, CanvasGroup, HitArea, Animator,
// TweenAnimation, DelayedCall) under
// those names. Every Runtime does this when it is made.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace cutline
