#pragma once

namespace cutline {

class ComponentRegistry;

// Names the scenario's components for layouts: "CutBuilder" (the game
// scene's interpreter) and "FlagChecker" (the persistent command checker).
void RegisterScenarioComponents(ComponentRegistry& registry);

}  // namespace cutline
