/*
 * Switches the can to item 204 once the cat's drug is held. Start handles a drug found earlier;
 * otherwise a GET_EVIDENCE listener waits for it and is removed after the change.
 */
#include "scenes/soy_room_cupboard.h"

#include "engine/guarded_step.h"
#include "engine/layout_reader.h"
#include "scenes/scene_story.h"
#include "stage/item_avatar.h"

namespace cutline {

void SoyRoomCupboard::Deserialize(LayoutReader& reader) {
  SwitchElement::Deserialize(reader);
  reader.Read("canItem", canItem);
}

void SoyRoomCupboard::Start() {
  if (HoldsCatDrug()) {
    ChangeCan();
    return;
  }
  evidenceListener_.On(EVENT_TYPE::GET_EVIDENCE,
                       onEvent::Bind<&SoyRoomCupboard::OnGetEvidence>(this));
}

void SoyRoomCupboard::OnDestroy() {
  SwitchElement::OnDestroy();
  evidenceListener_.OffAll();
}

void SoyRoomCupboard::OnGetEvidence(EVENT_TYPE, Object*, const EventArg& param) {
  // An empty optional also compares unequal to the number, so an event without evidence ends here
  // too.
  if (GainedEvidence(*this, param) != kCatDrugEvidence) return;
  ChangeCan();
  evidenceListener_.OffAll();
}

void SoyRoomCupboard::ChangeCan() {
  if (ItemAvatar* can = canItem.get()) {
    GuardedStep(*this, "item lookup", [can] { can->Init(kCanAfterDrugItem); });
  }
}

}  // namespace cutline
