#include "scenes/scenes_components.h"

namespace cutline {

void RegisterScenesComponents(ComponentRegistry& registry) {
  RegisterPhoneComponents(registry);
  RegisterTabletComponents(registry);
  RegisterLaptopComponents(registry);
  RegisterLockComponents(registry);
  RegisterPropComponents(registry);
  RegisterContainerComponents(registry);
}

}  // namespace cutline
