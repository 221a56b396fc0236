#pragma once

#include <string>
#include <vector>

#include "core/event_listeners.h"
#include "engine/behaviour.h"
#include "engine/pointer_handlers.h"
#include "engine/routine.h"
#include "engine/weak_ref.h"

namespace cutline {

class Image;
class PopupReward;
class Text;

// The full-screen overlay that plays the ends of a play-through: a game
// over (with its ending, collected once), the scrolling credits of the main
// story's clear and the side chapter's clear. It records the ending, puts
// the progress back to the chapter's start and sends the player on through
// the continue offer. It stays up until a scene load replaces it.
class GameOverUI : public Behaviour, public PointerDownHandler {
 public:
  static constexpr int kNoEnding = -1;
  static constexpr int kMainEnding = 8;
  static constexpr int kSideEnding = 11;
  static constexpr double kTouchLockSeconds = 1.0;
  static constexpr float kCreditsHeight = 3000.0f;
  static constexpr double kCreditsSeconds = 60.0;

  void OnGameOver(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnGameClear(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnPointerDown(const PointerEventData& event) override;
  void ShowEndingGetPopup(int ending);
  // The ending popup's confirm button, and every way out: the continue offer.
  void OnConfirmButtonTouched();
  // The continue offer's restart: back to the title from the chapter's start.
  void OnClickBack();

  // The game screen's overlay hands over the ending pictures.
  void SetEndingImageList(std::vector<std::string> pictures);

  // The ending waiting to be recorded at the next touch.
  int endingIndex = kNoEnding;
  // Touches on the overlay are ignored while set.
  bool touchLock = false;

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SideChapterClear();
  void OnCreditsEnd();
  // Appends `ending` to the collected ones (once) of the live progress.
  static void Collect(int ending);
  // The live progress as it was when the current chapter started (the side
  // chapter from its very start); the store is not written.
  void RestoreChapterStart();
  void ShowOverlay(bool credits);
  Routine UnlockTouchLater();

  WeakRef<Node> gameOverAnimation;
  WeakRef<Node> endingGetPopup;
  WeakRef<Text> endingName;
  WeakRef<Image> endingImage;
  std::vector<std::string> endingImageList;
  WeakRef<Node> gameClearBox;
  WeakRef<PopupReward> popupReward;
  EventListeners listeners_;
};

}  // namespace cutline
