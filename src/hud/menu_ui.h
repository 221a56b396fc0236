#pragma once

#include <string>
#include <vector>

#include "core/event_listeners.h"
#include "engine/behaviour.h"
#include "engine/weak_ref.h"
#include "platform/geometry.h"

namespace cutline {

class Image;
class SoundManager;
class Text;

// The game menu, opened from the game screen's menu button and from the
// title: three tabs (the endings collection, the people of the story, the
// settings with the sound and music switches), a close button and, in the
// game once the main story is cleared, a button back to the title.
class MenuUI : public Behaviour {
 public:
  static constexpr int kTabCount = 3;
  // The tab every opening starts on.
  static constexpr int kOpeningTab = 2;
  // The profile of this chapter's newcomer shows once its start was reached.
  static constexpr int kSoyChapterIndex = 3;
  static constexpr Color kSelectedTab{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr Color kIdleTab{0.64f, 0.64f, 0.64f, 1.0f};
  static constexpr Color kSelectedLabel{0.1f, 0.1f, 0.1f, 1.0f};
  static constexpr Color kIdleLabel{0.4f, 0.4f, 0.4f, 1.0f};

  void OnOpen(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnClose(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  // Buttons.
  void OnSetState(int tabIndex);
  void OnSetSFX();
  void OnSetMusic();
  void OnCloseButton();
  void OnSplashButton();

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Shows each switch as the sound manager has it.
  void UpdateButtons();
  void ShowSwitch(Image* button, Text* label, bool on) const;
  void FlipSwitch(bool SoundManager::*setting);

  WeakRef<Image> SFXBtn;
  WeakRef<Image> musicBtn;
  WeakRef<Text> SFXText;
  WeakRef<Text> musicText;
  std::string btnPositive;
  std::string btnNegative;
  WeakRef<Node> soy;
  WeakRef<Node> splashButton;
  std::vector<WeakRef<Node>> tabDetails;
  std::vector<WeakRef<Image>> tabImages;
  EventListeners listeners_;
};

}  // namespace cutline
