/*
 * Runs the vending machine close-up: opening it, kicking it and shaking it. Events show and hide
 * the node, and OnShow picks the item to hand over from the coin flag and the evidence held. Kicks
 * add to a count that is never reset, so closing the view does not lose them.
 */
#include "scenes/vending_machine.h"

#include "core/chapter_flag.h"
#include "core/game_manager.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "platform/random.h"
#include "scenes/scene_story.h"
#include "stage/item_avatar.h"

namespace cutline {

void VendingMachine::Deserialize(LayoutReader& reader) {
  reader.Read("itemList", itemList);
  reader.Read("kickTouchArea", kickTouchArea);
  reader.Read("vendingMachineRect", vendingMachineRect);
}

// The listeners are set before the node is hidden and stay until OnDestroy, so a hidden machine
// can still be opened by its event.
void VendingMachine::Start() {
  listeners_.On(EVENT_TYPE::SHOW_VENDING_MACHINE, onEvent::Bind<&VendingMachine::OnShow>(this));
  listeners_.On(EVENT_TYPE::HIDE_VENDING_MACHINE, onEvent::Bind<&VendingMachine::OnHide>(this));
  listeners_.On(EVENT_TYPE::HIDE_INTERACTION, onEvent::Bind<&VendingMachine::OnHide>(this));
  node().SetActive(false);
}

void VendingMachine::OnDestroy() {
  listeners_.OffAll();
}

void VendingMachine::OnShow(EVENT_TYPE, Object*, const EventArg&) {
  // Both conditions are needed: once the coin evidence is erased, later openings take the other
  // branch though the flag is still on.
  if (ChapterFlag::IsFlagOn(FLAGS::GET_COIN) && HoldsEvidence(kCoinEvidence)) {
    HandOverItem(*this, kCoinItem);
    // The coin goes into the machine; nothing announces it.
    std::erase(GameManager::getInstance().GetEvidences(), kCoinEvidence);
  } else {
    HandOverItem(*this, kLookItem);
  }
  node().SetActive(true);
  if (Node* kick = kickTouchArea.get()) {
    kick->SetActive(ChapterFlag::IsFlagOn(FLAGS::GET_COIN) &&
                    !ChapterFlag::IsFlagOn(FLAGS::GET_DRINK));
  }
}

void VendingMachine::OnHide(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(false);
}

void VendingMachine::OnBackButton() {
  node().SetActive(false);
}

void VendingMachine::OnKick() {
  ++count;
  StartCoroutine(Shake());
  // The count has already gone up, so kicks 1 and 2 hand over kKickItem and kick 3 hands over
  // kDropItem.
  if (count <= kKicksBeforeDrop) {
    HandOverItem(*this, kKickItem);
  } else {
    HandOverItem(*this, kDropItem);
    if (Node* kick = kickTouchArea.get()) kick->SetActive(false);
  }
}

Routine VendingMachine::Shake() {
  for (int step = 0; step < kShakeSteps; ++step) {
    // Leaves the loop rather than the routine, so the machine still returns to its rest position
    // when hidden halfway.
    if (!isActiveAndEnabled()) break;
    // The upper bounds are exclusive: x runs from -10 to 9 and y is -1 or 0.
    PlaceMachine({static_cast<float>(RandomInt(-10, 10)), static_cast<float>(RandomInt(-1, 1))});
    co_await WaitFixed();
  }
  PlaceMachine({});
}

void VendingMachine::PlaceMachine(Vec2 offset) {
  if (Node* machine = vendingMachineRect.get())
    machine->SetAnchoredPosition(kRestPosition + offset);
}

int VendingMachine::RandomInt(int minInclusive, int maxExclusive) const {
  Random* random = runtime().services().random;
  return random ? random->Range(minInclusive, maxExclusive) : 0;
}

}  // namespace cutline
