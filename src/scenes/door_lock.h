#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/event_listeners.h"
#include "engine/behaviour.h"
#include "engine/routine.h"
#include "engine/weak_ref.h"

namespace cutline {

class Image;
class Text;

// The digital door lock of the last chapter: a ten-key pad and four dots.
// Four digits are compared with the code; the right one opens the door and
// the story goes on by itself, a wrong one tells the story (a first and a
// later wrong try read differently) and beeps twice. The interaction host
// shows and hides it; the typed digits survive hiding, so keys typed before
// a back press still count.
class DoorLock : public Behaviour {
 public:
  static constexpr const char* kCode = "3857";
  static constexpr size_t kCodeLength = 4;
  static constexpr int kFirstWrongItem = 283;
  static constexpr int kLaterWrongItem = 284;
  static constexpr double kSecondBeepSeconds = 0.2;

  // ON_DOOR_LOCK_BUTTON_TOUCHED: the argument is the key's text, one digit.
  void OnDoorLockInput(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnBack();

  const std::vector<std::string>& GetPassword() const { return password; }
  int32_t GetWrongStack() const { return wrongStack; }

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Input(const std::string& key);
  void UpdateDots();
  void ClearPassword();
  Routine SecondBeep();

  WeakRef<Node> passwordImages;
  std::vector<WeakRef<Image>> imageList;
  std::vector<std::string> passwordSprites;
  std::vector<std::string> password;
  int32_t wrongStack = 0;
  EventListeners listeners_;
};

// One key of the door lock: shows its digit and, when touched, tells the
// lock which one it is.
class DoorLockButton : public Behaviour {
 public:
  void OnTouched();

  void Deserialize(LayoutReader& reader) override;

  std::string number;

 protected:
  void Awake() override;

 private:
  WeakRef<Text> label;
};

}  // namespace cutline
