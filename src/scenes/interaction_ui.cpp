/*
 * Turns eight show and hide events into calls on four close-ups. The door lock and the tablet are
 * switched on and off at their nodes, while the drawer and the laptop go through OnShow and
 * OnHide, which also reset or stop what is inside them. Each handler tests its reference first, so
 * an event for an absent close-up does nothing.
 */
#include "scenes/interaction_ui.h"

#include "engine/layout_reader.h"
#include "scenes/door_lock.h"
#include "scenes/drawer.h"
#include "scenes/laptop.h"
#include "scenes/tablet.h"

namespace cutline {

void InteractionUI::Deserialize(LayoutReader& reader) {
  reader.Read("doorLock", doorLock);
  reader.Read("tablet", tablet);
  reader.Read("drawer", drawer);
  reader.Read("laptop", laptop);
}

void InteractionUI::Awake() {
  listeners_.On(EVENT_TYPE::SHOW_DOOR_LOCK, onEvent::Bind<&InteractionUI::OnShowDoorLock>(this));
  listeners_.On(EVENT_TYPE::HIDE_DOOR_LOCK, onEvent::Bind<&InteractionUI::OnHideDoorLock>(this));
  listeners_.On(EVENT_TYPE::SHOW_TABLET, onEvent::Bind<&InteractionUI::OnShowTablet>(this));
  listeners_.On(EVENT_TYPE::HIDE_TABLET, onEvent::Bind<&InteractionUI::OnHideTablet>(this));
  listeners_.On(EVENT_TYPE::SHOW_DRAWER, onEvent::Bind<&InteractionUI::OnShowDrawer>(this));
  listeners_.On(EVENT_TYPE::HIDE_DRAWER, onEvent::Bind<&InteractionUI::OnHideDrawer>(this));
  listeners_.On(EVENT_TYPE::SHOW_LAPTOP, onEvent::Bind<&InteractionUI::OnShowLaptop>(this));
  listeners_.On(EVENT_TYPE::HIDE_LAPTOP, onEvent::Bind<&InteractionUI::OnHideLaptop>(this));
  StartCoroutine(WaitForInitializing());
}

void InteractionUI::OnDestroy() {
  // The handlers are bound to `this`, so they must be gone before the object is.
  listeners_.OffAll();
}

Routine InteractionUI::WaitForInitializing() {
  // An event reaches only listeners already registered, and the wait gives scenes that start later
  // than this one time to register.
  co_await WaitFixed();
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::HIDE_SOY_LAPTOP, this, EventArg());
}

void InteractionUI::OnShowDoorLock(EVENT_TYPE, Object*, const EventArg&) {
  if (doorLock) doorLock->node().SetActive(true);
}

void InteractionUI::OnHideDoorLock(EVENT_TYPE, Object*, const EventArg&) {
  if (doorLock) doorLock->node().SetActive(false);
}

void InteractionUI::OnShowTablet(EVENT_TYPE, Object*, const EventArg&) {
  if (tablet) tablet->node().SetActive(true);
}

void InteractionUI::OnHideTablet(EVENT_TYPE, Object*, const EventArg&) {
  if (tablet) tablet->node().SetActive(false);
}

void InteractionUI::OnShowDrawer(EVENT_TYPE, Object*, const EventArg&) {
  if (drawer) drawer->OnShow();
}

void InteractionUI::OnHideDrawer(EVENT_TYPE, Object*, const EventArg&) {
  // The drawer's back button ends up here as well, since it dispatches HIDE_DRAWER instead of
  // hiding its own node.
  if (drawer) drawer->OnHide();
}

void InteractionUI::OnShowLaptop(EVENT_TYPE, Object*, const EventArg&) {
  if (laptop) laptop->OnShow();
}

void InteractionUI::OnHideLaptop(EVENT_TYPE, Object*, const EventArg&) {
  // Goes through OnHide and not the node, so that a running slide sequence is stopped too.
  if (laptop) laptop->OnHide();
}

}  // namespace cutline
