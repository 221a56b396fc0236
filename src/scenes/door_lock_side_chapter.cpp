/*
 * Runs an intercom keypad as a small text machine. Start gives each key a callback into
 * OnInputDown, which appends the key's character to `passwords`, redraws the display and lets
 * Validate judge the whole text so far. The outcome waits for more, shows a failure or hands over
 * a story item. The key list, its values and both picture lists run in parallel by index, so a
 * change of order in one must be made in all.
 */
#include "scenes/door_lock_side_chapter.h"

#include <algorithm>

#include "content/checked_at.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "hud/ui_sound.h"
#include "scenes/scene_story.h"
#include "stage/item_avatar.h"

namespace cutline {

namespace {

constexpr size_t kCodeModeLength = 7;  // the mode key and six more
constexpr size_t kCallLength = 4;      // a flat's three digits and the call key
constexpr size_t kFlatLength = 3;
constexpr size_t kLongestNumber = 6;

// An index past the end gives an empty string, which is static because a reference to it is
// returned. Show ignores an empty name, so such a key keeps the picture it has.
const std::string& PictureAt(const std::vector<std::string>& pictures, size_t at) {
  static const std::string kNone;
  const std::string* picture = CheckedAt(pictures, static_cast<int>(at));
  return picture ? *picture : kNone;
}

}  // namespace

// ---- one key ----

void DoorLockButtonSide::Deserialize(LayoutReader& reader) {
  reader.Read("buttonImage", buttonImage);
}

void DoorLockButtonSide::Init(std::string normalPicture, std::string pressedPicture,
                              std::string value) {
  normal = std::move(normalPicture);
  pressed = std::move(pressedPicture);
  val = std::move(value);
  Deactivate();
}

void DoorLockButtonSide::Deactivate() {
  Show(normal);
}

void DoorLockButtonSide::Activate() {
  Show(pressed);
}

void DoorLockButtonSide::Show(const std::string& picture) {
  Image* image = buttonImage.get();
  if (image == nullptr || picture.empty()) return;
  image->SetPicture(picture);
  // The size is taken from the picture just set, so this has to come second; lit and unlit
  // pictures may then differ in size.
  image->SetNativeSize();
}

void DoorLockButtonSide::OnPointerDown(const PointerEventData&) {
  // The callback is empty until the keypad's Start sets it; a press before that does nothing.
  if (onPointerDown) onPointerDown(val);
}

// ---- the intercom ----

void DoorLockSideChapter::Deserialize(LayoutReader& reader) {
  reader.Read("passwordView", passwordView);
  reader.Read("passwordIcon", passwordIcon);
  reader.Read("buttonSides", buttonSides);
  reader.Read("itemList", itemList);
  reader.Pictures("numNormalSprite", numNormalSprite);
  reader.Pictures("numPressedSprite", numPressedSprite);
  // The fifteen built-in values decide how many keys there are. A list missing from the layout is
  // accepted, but one that is given must match, or pictures and values would shift against the
  // keys.
  const size_t keys = numValList.size();
  const std::pair<const char*, size_t> counts[] = {{"buttonSides", buttonSides.size()},
                                                   {"numNormalSprite", numNormalSprite.size()},
                                                   {"numPressedSprite", numPressedSprite.size()}};
  for (const auto& [key, count] : counts) {
    if (reader.Has(key) && count != keys) {
      reader.Fail(key, "needs one entry for each of the " + std::to_string(keys) + " keys, not " +
                           std::to_string(count));
    }
  }
}

void DoorLockSideChapter::Start() {
  listeners_.On(EVENT_TYPE::SHOW_SIDE_CHAPTER_DOOR_LOCK,
                onEvent::Bind<&DoorLockSideChapter::OnShow>(this));
  listeners_.On(EVENT_TYPE::HIDE_SIDE_CHAPTER_DOOR_LOCK,
                onEvent::Bind<&DoorLockSideChapter::OnHide>(this));
  listeners_.On(EVENT_TYPE::HIDE_INTERACTION, onEvent::Bind<&DoorLockSideChapter::OnHide>(this));
  node().SetActive(false);
  // The callbacks live in the key objects and may outlast the keypad, so they hold a weak
  // reference and do nothing once it is gone.
  WeakRef<DoorLockSideChapter> self(this);
  for (const auto& key : buttonSides) {
    if (DoorLockButtonSide* button = key.get()) {
      button->onPointerDown = [self](const std::string& val) {
        if (DoorLockSideChapter* keypad = self.get()) keypad->OnInputDown(val);
      };
    }
  }
  InitItems();
  UpdateDisplay();
}

void DoorLockSideChapter::OnDestroy() {
  listeners_.OffAll();
}

void DoorLockSideChapter::InitItems() {
  for (size_t i = 0; i < buttonSides.size(); ++i) {
    if (DoorLockButtonSide* button = buttonSides[i].get()) {
      // Position decides what a key types: entry 0 types "1", entry 10 types "0", and entries 12
      // to 14 are call, mode and clear.
      button->Init(PictureAt(numNormalSprite, i), PictureAt(numPressedSprite, i),
                   PictureAt(numValList, i));
    }
  }
}

void DoorLockSideChapter::OnShow(EVENT_TYPE, Object*, const EventArg&) {
  passwords.clear();
  node().SetActive(true);
  UpdateDisplay();
}

// The typed text is left alone here; OnShow clears it at the next opening.
void DoorLockSideChapter::OnHide(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(false);
}

void DoorLockSideChapter::OnBackButton() {
  node().SetActive(false);
}

void DoorLockSideChapter::OnInputDown(const std::string& val) {
  if (std::find(numValList.begin(), numValList.end(), val) == numValList.end()) {
    // Only the fifteen keys type, one character each, so the text stays short.
    runtime().LogError(node().path() + ": the intercom has no key \"" + val + "\"");
    return;
  }
  PlayUiSound("door_lock_touch");
  // Clear is handled before the append, so "C" never becomes part of the text that Validate sees.
  if (val == kClearKey) {
    ClearAll();
    return;
  }
  // Any typing key lights the whole pad, not just itself; clearing or a failure turns it off
  // again.
  SetKeysLit(true);
  passwords += val;
  // The display is drawn before the verdict, so that ShowFailure can write its message over it.
  UpdateDisplay();
  switch (Validate()) {
    case Outcome::Wait:
      break;
    case Outcome::Error:
      ShowFailure("ERROR");
      break;
    case Outcome::Evaluate:
      // The passcode includes the leading mode key, so the whole text is compared, not the part on
      // the display.
      if (passwords == passcode) {
        HandOverItem(*this, kOpenedItem);
        node().SetActive(false);
      } else {
        ShowFailure("WRONG");
      }
      break;
    case Outcome::AnsweringFlat:
      HandOverItem(*this, kAnsweringFlatItem);
      break;
    case Outcome::EmptyFlat:
      HandOverItem(*this, kEmptyFlatItem);
      break;
  }
}

// Judges the text after each key, which is why it must also accept unfinished input. The order of
// tests matters: a leading call key is refused first, then a leading mode key selects the code
// rules, and what is left is a flat number.
DoorLockSideChapter::Outcome DoorLockSideChapter::Validate() const {
  const std::string_view typed = passwords;
  const bool codeMode = typed.starts_with(kCodeKey);
  const bool calls = typed.ends_with(kCallKey);
  if (typed.starts_with(kCallKey)) return Outcome::Error;
  if (codeMode) {
    // A lone "B" both starts and ends with the mode key, so the size test keeps it from being an
    // error; "BB" and "B12A" are errors at once. The seventh character brings Evaluate, which ends
    // the attempt.
    if (calls || (typed.size() >= 2 && typed.ends_with(kCodeKey))) return Outcome::Error;
    return typed.size() >= kCodeModeLength ? Outcome::Evaluate : Outcome::Wait;
  }
  if (calls) {
    // The call key counts towards the length: "202A" has four characters and leaves "202", while
    // "20A" and "2020A" are errors.
    if (typed.size() != kCallLength) return Outcome::Error;
    const std::string flat(typed.substr(0, kFlatLength));
    if (flat == "202") return Outcome::AnsweringFlat;
    const bool empty =
        std::find(emptyHouseList.begin(), emptyHouseList.end(), flat) != emptyHouseList.end();
    // "301A" is in the list and gives EmptyFlat; "999A" is not and gives Error.
    return empty ? Outcome::EmptyFlat : Outcome::Error;
  }
  // Without the call key, five characters such as "12345" still wait and a sixth is an error. A
  // mode key anywhere but in front is an error too.
  if (typed.ends_with(kCodeKey) || typed.size() >= kLongestNumber) return Outcome::Error;
  return Outcome::Wait;
}

// The mode key is shown as the icon and not as text: "B70" lights the icon and shows "70". A flat
// number disappears once the call key follows, so "202A" shows nothing.
void DoorLockSideChapter::UpdateDisplay() {
  const std::string_view typed = passwords;
  const bool codeMode = typed.starts_with(kCodeKey);
  if (Node* icon = passwordIcon.get()) icon->SetActive(codeMode);
  std::string shown;
  if (codeMode) {
    shown = passwords.substr(1);
  } else if (!typed.ends_with(kCallKey)) {
    shown = passwords;
  }
  if (Text* view = passwordView.get()) view->SetText(std::move(shown));
}

void DoorLockSideChapter::ClearAll() {
  passwords.clear();
  SetKeysLit(false);
  UpdateDisplay();
}

// Writes to the view directly, because UpdateDisplay would replace the message with the emptied
// text. The message stays until the next key, which starts a fresh entry.
void DoorLockSideChapter::ShowFailure(const char* message) {
  SetKeysLit(false);
  passwords.clear();
  if (Node* icon = passwordIcon.get()) icon->SetActive(false);
  if (Text* view = passwordView.get()) view->SetText(message);
}

void DoorLockSideChapter::SetKeysLit(bool lit) {
  for (const auto& key : buttonSides) {
    if (DoorLockButtonSide* button = key.get()) lit ? button->Activate() : button->Deactivate();
  }
}

}  // namespace cutline
