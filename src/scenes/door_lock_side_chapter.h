#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/event_listeners.h"
#include "engine/behaviour.h"
#include "engine/pointer_handlers.h"
#include "engine/weak_ref.h"

namespace cutline {

class Image;
class ItemAvatar;
class Text;

// One key of the villa's entrance intercom: lit or unlit, and what it
// types.
class DoorLockButtonSide : public Behaviour, public PointerDownHandler {
 public:
  void Init(std::string normal, std::string pressed, std::string val);
  void Deactivate();
  void Activate();
  const std::string& GetVal() const { return val; }
  void OnPointerDown(const PointerEventData& event) override;

  void Deserialize(LayoutReader& reader) override;

  std::function<void(const std::string&)> onPointerDown;

 private:
  void Show(const std::string& picture);

  WeakRef<Image> buttonImage;
  std::string normal;
  std::string pressed;
  std::string val;
};

// The entrance intercom of the side chapter's villa, fifteen keys and a
// display: three digits and the call key ring a flat (flat 202 answers,
// the empty flats stay silent, every other number is an error), and the
// mode key followed by six more keys tries the entrance code, which opens
// the door. Every opening starts with an empty display.
class DoorLockSideChapter : public Behaviour {
 public:
  static constexpr int kAnsweringFlatItem = 411;
  static constexpr int kEmptyFlatItem = 412;
  static constexpr int kOpenedItem = 413;
  static constexpr const char* kCallKey = "A";
  static constexpr const char* kCodeKey = "B";
  static constexpr const char* kClearKey = "C";

  void OnShow(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHide(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnBackButton();
  void OnInputDown(const std::string& val);

  const std::string& GetPasswords() const { return passwords; }

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  enum class Outcome { Wait, Error, Evaluate, AnsweringFlat, EmptyFlat };

  void InitItems();
  void ClearAll();
  void UpdateDisplay();
  Outcome Validate() const;
  void ShowFailure(const char* message);
  void SetKeysLit(bool lit);

  WeakRef<Text> passwordView;
  WeakRef<Node> passwordIcon;
  std::vector<WeakRef<DoorLockButtonSide>> buttonSides;
  std::vector<WeakRef<ItemAvatar>> itemList;
  std::vector<std::string> numNormalSprite;
  std::vector<std::string> numPressedSprite;
  std::string passcode = "B7058##";
  std::vector<std::string> numValList = {"1", "2", "3", "4", "5", "6", "7", "8",
                                         "9", "*", "0", "#", "A", "B", "C"};
  std::vector<std::string> emptyHouseList = {"201", "301", "401", "302", "402"};
  std::string passwords;
  EventListeners listeners_;
};

}  // namespace cutline
