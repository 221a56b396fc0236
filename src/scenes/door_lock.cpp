/*
 * Collects digits from the keys and compares them with the code. A DoorLockButton dispatches its
 * text as an event, OnDoorLockInput lets single digits through, and Input stores them and decides
 * at the fourth. Both outcomes clear the typed digits, so the list never grows past the code
 * length, and the dots are redrawn after each change to it.
 */
#include "scenes/door_lock.h"

#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "hud/ui_sound.h"
#include "scenario/pagination.h"
#include "scenes/scene_story.h"

namespace cutline {

namespace {

constexpr int kEmptyDot = 0;
constexpr int kFilledDot = 1;

bool IsDigit(const std::string& key) {
  return key.size() == 1 && key[0] >= '0' && key[0] <= '9';
}

}  // namespace

void DoorLock::Deserialize(LayoutReader& reader) {
  reader.Read("passwordImages", passwordImages);
  reader.Pictures("passwordSprites", passwordSprites);
  // A layout may leave the pictures out, and the dots then stay as they are; a list that is given
  // must have exactly two, as UpdateDots indexes both.
  if (reader.Has("passwordSprites") && passwordSprites.size() != 2) {
    reader.Fail("passwordSprites", "needs the empty and the filled dot");
  }
}

// The dots fill in the order of the children; a child without an Image is passed over and takes no
// position.
void DoorLock::Awake() {
  if (passwordImages) {
    for (const auto& child : passwordImages->children()) {
      if (auto* dot = child->GetComponent<Image>()) imageList.emplace_back(dot);
    }
  }
  listeners_.On(EVENT_TYPE::ON_DOOR_LOCK_BUTTON_TOUCHED,
                onEvent::Bind<&DoorLock::OnDoorLockInput>(this));
  UpdateDots();
  // Hidden from creation on, so that no later start-up undoes an early show
  // by the host.
  node().SetActive(false);
}

void DoorLock::OnDestroy() {
  listeners_.OffAll();
}

void DoorLock::OnDoorLockInput(EVENT_TYPE, Object*, const EventArg& param) {
  // The kind is tested first, so AsString is called only on a string argument.
  if (param.kind() != EventArg::Kind::String || !IsDigit(param.AsString())) {
    // Only the ten digit keys type; anything else would never match the code.
    runtime().LogError(node().path() + ": the door lock takes one digit a key, not " +
                       param.Describe());
    return;
  }
  Input(param.AsString());
}

// Takes one checked digit, so the entry count equals the number of digits. Typing 3, 8, 5 returns
// early three times; a 7 then gives "3857" and opens the door.
void DoorLock::Input(const std::string& key) {
  PlayUiSound("door_lock_touch");
  password.push_back(key);
  UpdateDots();
  if (password.size() != kCodeLength) return;
  std::string typed;
  for (const std::string& digit : password) typed += digit;
  if (typed == kCode) {
    // Unlike OnBack, a right code leaves by an event, so whoever listens for HIDE_DOOR_LOCK learns
    // that the lock is done.
    EventManager::getInstance().dispatchEvent(EVENT_TYPE::HIDE_DOOR_LOCK, this);
    (*Pagination::Next)();
    ClearPassword();
    PlayUiSound("door_lock_open");
    return;
  }
  // Neither hiding nor a right code resets the counter: the first wrong try of this object hands
  // over 283, every later one 284.
  ++wrongStack;
  HandOverItem(*this, wrongStack == 1 ? kFirstWrongItem : kLaterWrongItem);
  ClearPassword();
  // The key sound played at the top of Input is the first beep; this adds the second 0.2 seconds
  // later.
  StartCoroutine(SecondBeep());
}

void DoorLock::OnBack() {
  PlayUiSound("common_btn_2");
  node().SetActive(false);
}

void DoorLock::ClearPassword() {
  password.clear();
  UpdateDots();
}

void DoorLock::UpdateDots() {
  if (passwordSprites.size() <= static_cast<size_t>(kFilledDot)) return;
  // The typed count alone decides the pictures: after two digits, dots 0 and 1 are filled and the
  // others empty.
  for (size_t i = 0; i < imageList.size(); ++i) {
    if (Image* dot = imageList[i].get()) {
      dot->SetPicture(passwordSprites[i < password.size() ? kFilledDot : kEmptyDot]);
    }
  }
}

Routine DoorLock::SecondBeep() {
  co_await Wait(kSecondBeepSeconds);
  PlayUiSound("door_lock_touch");
}

void DoorLockButton::Deserialize(LayoutReader& reader) {
  reader.Read("number", number);
  reader.Read("label", label);
}

void DoorLockButton::Awake() {
  if (label) label->SetText(number);
}

// The key does not check its own text; a `number` that isn't one digit is logged and dropped by
// the lock.
void DoorLockButton::OnTouched() {
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::ON_DOOR_LOCK_BUTTON_TOUCHED, this,
                                            EventArg(number));
}

}  // namespace cutline
