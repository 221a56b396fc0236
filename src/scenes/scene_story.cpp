/*
 * Answers the scenes' questions about progress from the GameManager singleton and sends the items
 * they find back as events. Nothing is cached here, so an answer holds only for the moment of the
 * call.
 */
#include "scenes/scene_story.h"

#include <string>

#include "content/item.h"
#include "core/event_manager.h"
#include "core/game_manager.h"
#include "core/number_text.h"
#include "engine/node.h"
#include "engine/runtime.h"

namespace cutline {

int32_t CurrentCutIndex() {
  return GameManager::getInstance().GetCurrentCutIndex();
}

bool HoldsEvidence(int32_t number) {
  return GameManager::getInstance().GetLocalDataHandler().GetUserData().hasEvidence(number);
}

bool HoldsCatDrug() {
  constexpr int32_t kSideChapterDrugEvidence = 33;
  return HoldsEvidence(kCatDrugEvidence) || HoldsEvidence(kSideChapterDrugEvidence);
}

void HandOverItem(Behaviour& sender, int32_t itemIndex) {
  const Item* item = GameManager::getInstance().GetTableHandler().GetItemTable().Find(itemIndex);
  if (item == nullptr) {
    sender.runtime().LogError(sender.node().path() + ": item " + std::to_string(itemIndex) +
                              " is not in the item table; nothing handed over");
    return;
  }
  // Content records are read-only for the run; the bus carries them borrowed.
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::ON_ITEM_INTERACTION, &sender,
                                            Borrow(const_cast<Item*>(item)));
}

// The number starts out empty, so an argument that is not a string and text that ParseInt32
// rejects end in the same logged refusal. The test is for presence, not value: a parsed 0 is
// returned like any other number.
std::optional<int32_t> GainedEvidence(const Behaviour& receiver, const EventArg& param) {
  std::optional<int32_t> number;
  if (param.kind() == EventArg::Kind::String) number = ParseInt32(param.AsString());
  if (!number) {
    receiver.runtime().LogError(receiver.node().path() +
                                ": GET_EVIDENCE without an evidence number ignored");
  }
  return number;
}

}  // namespace cutline
