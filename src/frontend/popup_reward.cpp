/*
 * Lets the player continue after a game over. A rewarded ad leads to OnRewarded, which asks for
 * the splash scene, restores the snapshot of the last selection point and saves it; the restart
 * button closes the window and hands over to OnEventkBack, if set.
 */
#include "frontend/popup_reward.h"

#include "core/game_manager.h"
#include "engine/button.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/scene_manager.h"
#include "frontend/ad_network_manager.h"
#include "frontend/popup_hint_detail.h"
#include "frontend/splash_scene.h"

namespace cutline {

void PopupReward::Deserialize(LayoutReader& reader) {
  reader.Read("buttonWatchAd", buttonWatchAd);
  reader.Read("buttonRestart", buttonRestart);
}

void PopupReward::Awake() {
  if (buttonWatchAd) buttonWatchAd->onClick.AddListener(*this, [this] { OnClickShowReward(); });
  if (buttonRestart) buttonRestart->onClick.AddListener(*this, [this] { OnClickBack(); });
}

void PopupReward::Open() {
  PopIn(node());
}

void PopupReward::Close() {
  node().SetActive(false);
}

void PopupReward::OnClickBack() {
  Close();
  if (OnEventkBack) OnEventkBack();
}

void PopupReward::OnClickShowReward() {
  AdNetworkManager* ads = AdNetworkManager::Instance();
  if (ads == nullptr) return;
  // The window may be gone by the time the ad ends, so the callback holds it weakly and checks it
  // before use.
  ads->ShowRewardAd("", [self = WeakRef<PopupReward>(this)](bool rewarded) {
    if (rewarded && self) self->OnRewarded();
  });
}

void PopupReward::OnRewarded() {
  SplashScene::isRewarded = true;
  Close();
  runtime().scenes().LoadScene(std::string(SplashScene::kSceneName));
  GameManager& game = GameManager::getInstance();
  try {
    // Without that snapshot the record stays as the game over left it.
    game.RestoreSnapshot(GameManager::kLastSelectPointKey);
  } catch (const std::exception& error) {
    // A failed restore ends here, so the save below is skipped and only a restored record is
    // written.
    runtime().LogError(std::string("the continue keeps the chapter's start: ") + error.what());
    return;
  }
  // The title saves nothing: the continue the player watched an ad for
  // must survive quitting there.
  game.SaveJson(GameManager::kDataKey);
}

}  // namespace cutline
