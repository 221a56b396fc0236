/*
 * Registers one component itself and passes the same registry to each family in turn; a new family
 * takes effect only once it is called here.
 */
#include "scenes/scenes_components.h"

#include "engine/component_registry.h"
#include "scenes/interaction_ui.h"

namespace cutline {

void RegisterScenesComponents(ComponentRegistry& registry) {
  registry.Register<InteractionUI>("InteractionUI");
  RegisterPhoneComponents(registry);
  RegisterTabletComponents(registry);
  RegisterLaptopComponents(registry);
  RegisterLockComponents(registry);
  RegisterPropComponents(registry);
  RegisterContainerComponents(registry);
}

}  // namespace cutline
