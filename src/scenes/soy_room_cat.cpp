/*
 * Keeps one cat's node shown or hidden in answer to events. Gaining the drug, or a touch on
 * another cat, brings it in if its switch element is in state 0 or absent. Its own touch hands
 * over an item and, before cut 110, dispatches an action that hides it.
 */
#include "scenes/soy_room_cat.h"

#include "engine/layout_reader.h"
#include "scenes/scene_story.h"
#include "scenes/switch_element.h"

namespace cutline {

void SoyRoomCat::Deserialize(LayoutReader& reader) {
  reader.Read("switchElement", switchElement);
}

void SoyRoomCat::Awake() {
  listeners_.On(EVENT_TYPE::ON_TOUCH_CAT, onEvent::Bind<&SoyRoomCat::OnCatTouched>(this));
  listeners_.On(EVENT_TYPE::GET_EVIDENCE, onEvent::Bind<&SoyRoomCat::OnGetDrug>(this));
  node().SetActive(HoldsCatDrug());
}

void SoyRoomCat::OnDestroy() {
  listeners_.OffAll();
}

void SoyRoomCat::OnTouched() {
  EventManager& bus = EventManager::getInstance();
  if (CurrentCutIndex() >= kStayingCut) {
    bus.dispatchEvent(EVENT_TYPE::ON_TOUCH_CAT, this, EventArg(true));
    HandOverItem(*this, kStayingItem);
    return;
  }
  bus.dispatchEvent(EVENT_TYPE::ON_TOUCH_CAT, this, EventArg(false));
  HandOverItem(*this, kLeavingItem);
  bus.dispatchEvent(EVENT_TYPE::ENROLL_TOUCH_EVENT, this,
                    EventArg(MakeAction([cat = WeakRef<Node>(&node())] {
                      // The action holds the node weakly, because the node may be gone when it
                      // runs.
                      if (cat) cat->SetActive(false);
                    })));
}

bool SoyRoomCat::MayReturn() const {
  return !switchElement || switchElement->GetState() == 0;
}

void SoyRoomCat::OnCatTouched(EVENT_TYPE, Object* sender, const EventArg&) {
  // The sender check keeps a touched cat from being brought in by its own event.
  if (sender != this && MayReturn()) node().SetActive(true);
}

void SoyRoomCat::OnGetDrug(EVENT_TYPE, Object*, const EventArg& param) {
  std::optional<int32_t> number = GainedEvidence(*this, param);
  if (number == kCatDrugEvidence && MayReturn()) node().SetActive(true);
}

}  // namespace cutline
