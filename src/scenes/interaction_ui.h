#pragma once

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "engine/behaviour.h"
#include "engine/routine.h"
#include "engine/weak_ref.h"

namespace cutline {

class DoorLock;
class Drawer;
class Laptop;
class Tablet;

// The host of four interaction scenes that do not listen for their own show
// and hide events: the four-digit door lock, the tablet, the drawer and the
// first laptop. Every other scene registers its own events.
class InteractionUI : public Behaviour {
 public:
  void OnShowDoorLock(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHideDoorLock(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnShowTablet(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHideTablet(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnShowDrawer(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHideDrawer(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnShowLaptop(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHideLaptop(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Hides the second laptop one fixed step after the game scene starts,
  // whatever order the scenes started in.
  Routine WaitForInitializing();

  WeakRef<DoorLock> doorLock;
  WeakRef<Tablet> tablet;
  WeakRef<Drawer> drawer;
  WeakRef<Laptop> laptop;
  EventListeners listeners_;
};

}  // namespace cutline
