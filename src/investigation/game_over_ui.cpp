/*
 * Plays the end of a play-through from the GAME_OVER and GAME_CLEAR events. A game over shows its
 * animation and, at the next touch, the popup of a new ending; a clear scrolls the credits first,
 * and the side ending goes to its popup at once. From there the confirm button leads to the
 * continue offer, and OnClickBack to the title. Two fields steer this: touchLock drops touches on
 * the overlay, and endingIndex holds an ending not yet recorded.
 */
#include "investigation/game_over_ui.h"

#include "core/chapter_flag.h"
#include "core/game_manager.h"
#include "core/sprite_list.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/scene_manager.h"
#include "engine/text.h"
#include "engine/tween_manager.h"
#include "frontend/popup_reward.h"
#include "frontend/sound_manager.h"
#include "frontend/splash_scene.h"
#include "hud/ui_sound.h"

namespace cutline {

namespace {

UserData& Record() {
  return GameManager::getInstance().GetLocalDataHandler().GetUserData();
}

void SaveProgress() {
  GameManager::getInstance().SaveJson(GameManager::kDataKey);
}

}  // namespace

void GameOverUI::Deserialize(LayoutReader& reader) {
  reader.Read("gameOverAnimation", gameOverAnimation);
  reader.Read("endingGetPopup", endingGetPopup);
  reader.Read("endingName", endingName);
  reader.Read("endingImage", endingImage);
  reader.Pictures("endingImageList", endingImageList);
  reader.Read("gameClearBox", gameClearBox);
  reader.Read("popupReward", popupReward);
}

void GameOverUI::Awake() {
  listeners_.On(EVENT_TYPE::GAME_OVER, onEvent::Bind<&GameOverUI::OnGameOver>(this));
  listeners_.On(EVENT_TYPE::GAME_CLEAR, onEvent::Bind<&GameOverUI::OnGameClear>(this));
  if (popupReward) {
    // The callback holds a weak reference, so it does nothing once this overlay is gone.
    popupReward->OnEventkBack = [self = WeakRef<GameOverUI>(this)] {
      if (self) self->OnClickBack();
    };
  }
  if (gameClearBox) gameClearBox->SetActive(false);
  node().SetActive(false);
}

void GameOverUI::OnDestroy() {
  listeners_.OffAll();
}

void GameOverUI::SetEndingImageList(std::vector<std::string> pictures) {
  endingImageList = std::move(pictures);
}

void GameOverUI::ShowOverlay(bool credits) {
  node().SetActive(true);
  if (gameClearBox) gameClearBox->SetActive(credits);
  if (gameOverAnimation) gameOverAnimation->SetActive(false);
  if (endingGetPopup) endingGetPopup->SetActive(false);
}

void GameOverUI::OnGameOver(EVENT_TYPE, Object*, const EventArg& param) {
  if (param.kind() != EventArg::Kind::Int) {
    runtime().LogError("GAME_OVER without an ending number: ignored");
    return;
  }
  const int ending = param.AsInt();
  ChapterFlag::ClearSaved();
  touchLock = true;
  // The side ending gets no animation and no timed unlock, so touchLock stays set on its path.
  if (ending == kSideEnding) {
    SideChapterClear();
    return;
  }
  PlayUiSound("game_over");
  ShowOverlay(false);
  // An ending already collected is not shown again.
  if (!Record().hasEnding(ending)) endingIndex = ending;
  if (gameOverAnimation) gameOverAnimation->SetActive(true);
  // For the first second touches are dropped, so a tap made while the overlay comes up does not
  // skip it.
  StartCoroutine(UnlockTouchLater());
  RestoreChapterStart();
}

Routine GameOverUI::UnlockTouchLater() {
  co_await Wait(kTouchLockSeconds);
  touchLock = false;
}

void GameOverUI::RestoreChapterStart() {
  GameManager& game = GameManager::getInstance();
  if (game.IsSideChapter()) {
    Record().Erase();
    return;
  }
  try {
    // Without that snapshot the live progress stays as it is.
    game.RestoreSnapshot(GameManager::CaptureKey(game.ChapterIndex()));
  } catch (const std::exception& error) {
    // Logged and not passed on, so the overlay and the way back to the title keep working.
    runtime().LogError(std::string("the chapter's start is not restored: ") + error.what());
  }
}

void GameOverUI::OnPointerDown(const PointerEventData&) {
  // The continue offer lies in front of the overlay once it is open.
  if (touchLock || (popupReward && popupReward->node().activeSelf())) return;
  // Nothing is waiting when the ending was already collected, so the touch goes straight to the
  // continue offer.
  if (endingIndex == kNoEnding) {
    OnConfirmButtonTouched();
    return;
  }
  const int ending = endingIndex;
  ShowEndingGetPopup(ending);
  // OnGameOver ran the restore before this touch, so the ending is added after it and goes into
  // the save.
  Collect(ending);
  SaveProgress();
  endingIndex = kNoEnding;
}

void GameOverUI::Collect(int ending) {
  UserData& record = Record();
  if (!record.hasEnding(ending)) record.endings.push_back(ending);
}

void GameOverUI::ShowEndingGetPopup(int ending) {
  // Nothing clears this lock once the popup is open: touches on the overlay do nothing, and the
  // confirm button is the way on.
  touchLock = true;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic("-1");
  PlayUiSound("ui_ending_get");
  if (gameOverAnimation) gameOverAnimation->SetActive(false);
  if (endingGetPopup) endingGetPopup->SetActive(true);
  if (endingName) {
    endingName->SetText(
        GameManager::getInstance().GetTextByKey("ENDING_NAME_" + std::to_string(ending + 1)));
  }
  if (!endingImage) return;
  if (const std::optional<std::string> picture = SpriteList(endingImageList).Get(ending)) {
    endingImage->SetPicture(*picture);
  } else {
    runtime().LogError("no picture for ending " + std::to_string(ending) + " (" +
                       std::to_string(endingImageList.size()) + " ending pictures)");
  }
}

void GameOverUI::OnConfirmButtonTouched() {
  if (popupReward) {
    popupReward->Open();
  } else {
    OnClickBack();
  }
}

void GameOverUI::OnClickBack() {
  runtime().scenes().LoadScene(std::string(SplashScene::kSceneName));
  RestoreChapterStart();
}

void GameOverUI::OnGameClear(EVENT_TYPE, Object*, const EventArg&) {
  touchLock = true;
  ShowOverlay(true);
  if (!gameClearBox) {
    // Without the box no tween would call OnCreditsEnd and the locked overlay would stay up, so
    // the end is run directly.
    OnCreditsEnd();
    return;
  }
  // x is kept and y goes to 3000 at constant speed: from a y of 0 that is 50 units a second for 60
  // seconds.
  const Vec2 start = gameClearBox->rectTransform().anchoredPosition;
  runtime()
      .tweens()
      .Move(*gameClearBox, {start.x, kCreditsHeight}, kCreditsSeconds)
      .SetEase(Ease::Linear)
      .OnComplete([self = WeakRef<GameOverUI>(this)] {
        if (self) self->OnCreditsEnd();
      });
}

void GameOverUI::OnCreditsEnd() {
  // A main ending seen before skips the popup and goes to the continue offer.
  if (Record().hasEnding(kMainEnding)) {
    OnConfirmButtonTouched();
    return;
  }
  Collect(kMainEnding);
  ShowEndingGetPopup(kMainEnding);
  RestoreChapterStart();
  SaveProgress();
}

void GameOverUI::SideChapterClear() {
  ShowOverlay(false);
  // Tested before Collect adds the ending, which would make a first clear look like a repeat.
  if (Record().hasEnding(kSideEnding)) {
    // Seen before: straight back to the title, nothing saved.
    Record().Erase();
    runtime().scenes().LoadScene(std::string(SplashScene::kSceneName));
    return;
  }
  Collect(kSideEnding);
  ShowEndingGetPopup(kSideEnding);
  Record().Erase();
  SaveProgress();
}

}  // namespace cutline
