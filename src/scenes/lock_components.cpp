/*
 * Registers the two door locks and their two button types by name, and ties the locks' back
 * methods and one button's touch method to text names.
 */
#include "engine/component_registry.h"
#include "scenes/door_lock.h"
#include "scenes/door_lock_side_chapter.h"
#include "scenes/scenes_components.h"

namespace cutline {

void RegisterLockComponents(ComponentRegistry& registry) {
  registry.Register<DoorLock>("DoorLock").Method("OnBack", &DoorLock::OnBack);
  registry.Register<DoorLockButton>("DoorLockButton")
      .Method("OnTouched", &DoorLockButton::OnTouched);
  registry.Register<DoorLockSideChapter>("DoorLockSideChapter")
      .Method("OnBackButton", &DoorLockSideChapter::OnBackButton);
  // Registered as a type only: no method of it can be reached by name from here.
  registry.Register<DoorLockButtonSide>("DoorLockButtonSide");
}

}  // namespace cutline
