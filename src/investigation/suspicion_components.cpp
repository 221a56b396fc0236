/*
 * Registers the gauge class under the string "SuspicionUI" and passes no method bindings with it.
 */
#include "engine/component_registry.h"
#include "investigation/investigation_components.h"
#include "investigation/suspicion_ui.h"

namespace cutline {

void RegisterSuspicionComponents(ComponentRegistry& registry) {
  registry.Register<SuspicionUI>("SuspicionUI");
}

}  // namespace cutline
