/*
 * Runs a three-dial lock in front of a two-state picture. Turn changes a digit, moves its strip
 * and calls CheckPassword, which sets solved on a match; only then can OnEvent take the diary to
 * state 1, where further touches hand over item 190. Enabling closes the diary but keeps the
 * digits.
 */
#include "scenes/soy_room_diary.h"

#include <string>

#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "hud/ui_sound.h"
#include "scenes/scene_story.h"

namespace cutline {

namespace {

constexpr int32_t kLowestDigit = 0;
constexpr int32_t kHighestDigit = 9;
// Where a dial's strip of digits stands to show a digit in the lock's window.
constexpr float kDialSpacing = 90.0f;
constexpr float kDigitHeight = 68.3f;
constexpr float kStripOffset = -314.7f;

}  // namespace

void SoyRoomDiary::Deserialize(LayoutReader& reader) {
  SwitchElement::Deserialize(reader);
  reader.Read("passwordImage", passwordImage);
  reader.Read("mask", mask);
  reader.Read("lockImage", lockImage);
  reader.Read("lockOffImage", lockOffImage);
  // MoveDial indexes this list by dial number without a range check, so it needs one entry per
  // dial.
  if (passwordImage.size() != kDials) {
    reader.Fail("passwordImage",
                "expected the pictures of the " + std::to_string(kDials) + " dials");
  }
}

void SoyRoomDiary::Awake() {
  SwitchElement::Awake();
  CheckPassword();
}

void SoyRoomDiary::OnEnable() {
  // This must come before Set(0): while solved is true, Set ignores everything but 1 and the diary
  // would stay open.
  solved = false;
  Set(0);
  CheckPassword();
}

void SoyRoomDiary::Up(int index) {
  Turn(index, -1);
}

void SoyRoomDiary::Down(int index) {
  Turn(index, +1);
}

void SoyRoomDiary::Turn(int index, int step) {
  if (index < 0 || static_cast<size_t>(index) >= kDials) {
    runtime().LogError(node().path() + ": the diary has no dial " + std::to_string(index));
    return;
  }
  if (solved) return;
  PlayUiSound("item_snap");
  int32_t& digit = password[static_cast<size_t>(index)];
  const int32_t turned = digit + step;
  if (turned >= kLowestDigit && turned <= kHighestDigit) {
    digit = turned;
    MoveDial(static_cast<size_t>(index));
  }
  CheckPassword();
}

void SoyRoomDiary::MoveDial(size_t index) {
  if (Node* dial = passwordImage[index].get()) {
    // Dial 0 showing 7 stands at x = -90 and y = 68.3 * 7 - 314.7 = 163.4.
    dial->SetAnchoredPosition({kDialSpacing * static_cast<float>(index) - kDialSpacing,
                               kDigitHeight * static_cast<float>(password[index]) + kStripOffset});
  }
}

void SoyRoomDiary::CheckPassword() {
  if (password == kCombination) {
    SetActive(lockImage, false);
    SetActive(lockOffImage, true);
    solved = true;
    PlayUiSound("item_switch");
    return;
  }
  SetActive(lockImage, true);
  SetActive(lockOffImage, false);
}

void SoyRoomDiary::Set(int32_t newState) {
  if (solved) {
    if (newState != 1) return;
    state = 1;
    ShowPicture(1);
    SetActive(lockImage, false);
    SetActive(lockOffImage, false);
    SetActive(mask, false);
    return;
  }
  SetActive(lockImage, true);
  SetActive(lockOffImage, false);
  ShowPicture(newState);
  SetActive(mask, true);
  // Without the combination the state stays 0 whatever was asked for, so OnEvent cannot hand over
  // the item.
  state = 0;
}

void SoyRoomDiary::OnEvent() {
  if (state == 1) {
    HandOverItem(*this, kOpenDiaryItem);
  } else if (solved) {
    Set(1);
  }
}

}  // namespace cutline
