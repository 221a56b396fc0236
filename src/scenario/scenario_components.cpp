/*
 * Ties each layout name to its class, so it has to run before a layout using these names is read.
 */
#include "scenario/scenario_components.h"

#include "engine/component_registry.h"
#include "scenario/cut_builder.h"
#include "scenario/flag_checker.h"

namespace cutline {

void RegisterScenarioComponents(ComponentRegistry& registry) {
  registry.Register<CutBuilder>("CutBuilder");
  registry.Register<FlagChecker>("FlagChecker");
}

}  // namespace cutline
