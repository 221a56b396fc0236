/*
 * Decides in Start whether the button shows, by looking for kMainEnding in the player's record,
 * and opens the bound popup on a touch. Without a bound popup a touch only plays the sound.
 */
#include "frontend/select_chapter_button.h"

#include "core/game_manager.h"
#include "engine/layout_reader.h"
#include "frontend/splash_scene.h"
#include "hud/ui_sound.h"

namespace cutline {

void SelectChapterButton::Deserialize(LayoutReader& reader) {
  reader.Read("selectPopup", selectPopup);
}

void SelectChapterButton::Start() {
  node().SetActive(GameManager::getInstance().GetLocalDataHandler().GetUserData().hasEnding(
      SplashScene::kMainEnding));
}

void SelectChapterButton::OnPointerClick(const PointerEventData&) {
  OnSelectChapter();
}

void SelectChapterButton::OnSelectChapter() {
  PlayUiSound("common_btn");
  if (selectPopup) selectPopup->SetActive(true);
}

}  // namespace cutline
