/*
 * Runs the title screen from its opening popups to the change into the game scene. Start
 * subscribes to the two start events, which arrive over the event bus, while the side-chapter
 * methods are called by name from the layout. Every start prepares its saved state first and ends
 * in LeaveForGame; only the two event handlers pass through ShowInterstitialIfDue. The static
 * counters outlive the scene object, so a later visit to the title in the same run behaves
 * differently from the first.
 */
#include "frontend/splash_scene.h"

#include "content/language.h"
#include "core/chapter_flag.h"
#include "core/game_manager.h"
#include "core/player_prefs.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/scene_manager.h"
#include "frontend/ad_network_manager.h"
#include "frontend/popup_notice.h"
#include "frontend/popup_rating.h"
#include "hud/fade_screen.h"
#include "hud/ui_sound.h"
#include "platform/analytics.h"
#include "platform/device_info.h"

namespace cutline {

namespace {

// PlayMusic takes track numbers as text; "0" is BGM_TRACK::LOBBY.
constexpr std::string_view kLobbyTrack = "0";
constexpr std::string_view kNoMusic = "-1";

// The shared gate for the side chapter button, the new-episode notice and the rating request.
bool HasMainEnding() {
  return GameManager::getInstance().GetLocalDataHandler().GetUserData().hasEnding(
      SplashScene::kMainEnding);
}

void FadeMusicOut() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(kNoMusic);
}

}  // namespace

void SplashScene::Deserialize(LayoutReader& reader) {
  reader.Read("popupAskSideStart", popupAskSideStart);
  reader.Read("ratingPopup", ratingPopup);
  reader.Read("newEpisodeNoticePopup", newEpisodeNoticePopup);
  reader.Read("btnSideChapter", btnSideChapter);
}

void SplashScene::Start() {
  splash = false;
  listeners_.On(EVENT_TYPE::START_NEW_GAME, onEvent::Bind<&SplashScene::OnStartNewGame>(this));
  listeners_.On(EVENT_TYPE::START_LOAD_GAME, onEvent::Bind<&SplashScene::OnStartLoadGame>(this));
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(kLobbyTrack);
  // At most one popup opens here. When the notice wins, its close handler makes the rating check
  // afterwards, so the two never overlap.
  if (CheckNewEpisodeEnabled()) {
    ShowNoticeNewEpisode();
  } else if (CheckRatePopupEnabled()) {
    ShowRatingPopup();
  }
  if (btnSideChapter) btnSideChapter->SetActive(HasMainEnding());
  GameManager& game = GameManager::getInstance();
  if (game.IsFirstLaunch()) {
    // Stored before the event is logged, so the marker is written even when there is no analytics
    // service.
    PlayerPrefs::Store().SetString(std::string(GameManager::kFirstLaunchKey), "true");
    const DeviceInfo* device = runtime().services().device;
    LogFirstLaunchEvent(DeviceLanguageName(), device ? device->PlatformName() : "Unknown");
  }
}

void SplashScene::OnDestroy() {
  listeners_.OffAll();
  splash = true;
  // Counted on leaving, so the first title visit of a run still sees 0 and CheckRatePopupEnabled
  // holds the rating request back until a later visit.
  ++gameCount;
}

bool SplashScene::CheckNewEpisodeEnabled() const {
  return HasMainEnding() && PlayerPrefs::Store().GetInt(kNewEpisodeNoticedKey, 0) == 0;
}

void SplashScene::ShowNoticeNewEpisode() {
  // Marked as seen before the popup is looked up, so a layout without the popup uses up the notice
  // as well.
  PlayerPrefs::Store().SetInt(std::string(kNewEpisodeNoticedKey), 1);
  if (!newEpisodeNoticePopup) return;
  newEpisodeNoticePopup->Show().SetContent(
      GameManager::getInstance().GetTextByKey("UI_RATING_ALERT_NEW_EPISODE_HEAD"));
  // The popup keeps this handler, so it holds the scene weakly and does nothing if the scene has
  // gone by the time it is closed.
  newEpisodeNoticePopup->onCloseEvent = [self = WeakRef<SplashScene>(this)] {
    if (self && self->CheckRatePopupEnabled()) self->ShowRatingPopup();
  };
}

bool SplashScene::CheckRatePopupEnabled() const {
  return gameCount != 0 && HasMainEnding() &&
         PlayerPrefs::Store().GetInt(PopupRating::kRatedKey, 0) == 0;
}

void SplashScene::ShowRatingPopup() {
  if (ratingPopup) ratingPopup->SetActive(true);
}

void SplashScene::LogFirstLaunchEvent(std::string country, std::string platform) {
  Analytics* analytics = runtime().services().analytics;
  if (!analytics) return;
  analytics->LogEvent("FirstLaunch", {{"value", std::int64_t{1}},
                                      {"Country", std::move(country)},
                                      {"Platform", std::move(platform)}});
}

std::string SplashScene::DeviceLanguageName() const {
  switch (Language::GetSystemLanguage()) {
    case SystemLanguage::Korean:
      return "Korean";
    case SystemLanguage::Japanese:
      return "Japanese";
    case SystemLanguage::ChineseSimplified:
      return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional:
      return "ChineseTraditional";
    case SystemLanguage::English:
      return "English";
    // A language without a fixed name here is reported under the name the device service gives, or
    // "Unknown" without that service.
    case SystemLanguage::Other:
      break;
  }
  const DeviceInfo* device = runtime().services().device;
  return device ? device->DeviceLanguage() : "Unknown";
}

void SplashScene::ShowInterstitialIfDue() {
  // With lobbyCount 0 the first start shows no ad and the second one asks for it. If isRewarded is
  // set while lobbyCount is still 0, the first start leaves the flag alone, the second clears it
  // without an ad, and the third asks for one.
  if (isRewarded) {
    if (lobbyCount > 0) isRewarded = false;
  } else if (lobbyCount > 0) {
    if (AdNetworkManager* ads = AdNetworkManager::Instance()) ads->ShowInterstitialAd("");
  }
  ++lobbyCount;
}

void SplashScene::LeaveForGame() {
  FadeMusicOut();
  // Runs only when the fade has ended, so it checks that the scene still exists before using its
  // runtime.
  auto load = [self = WeakRef<SplashScene>(this)] {
    if (self) self->runtime().scenes().LoadScene(std::string(kGameSceneName));
  };
  // The callback can be set after FadeOut has started because FadeScreen reads it at the end of
  // the fade. Without a fade screen the scene loads at once.
  if (FadeScreen::Instance) {
    FadeScreen::Instance->FadeOut().SetFadeCallback(load);
  } else {
    load();
  }
}

void SplashScene::OnStartNewGame(EVENT_TYPE, Object*, const EventArg&) {
  ShowInterstitialIfDue();
  PlayUiSound("common_btn");
  LeaveForGame();
}

void SplashScene::OnStartLoadGame(EVENT_TYPE, Object*, const EventArg&) {
  ShowInterstitialIfDue();
  // The flags must be restored before LeaveForGame, which may load the game scene immediately.
  ChapterFlag::LoadFlags();
  LeaveForGame();
}

void SplashScene::OnMenuButtonEvent() {
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::SHOW_MENU_UI, this);
}

void SplashScene::OnSideStoryButtonEvent() {
  GameManager& game = GameManager::getInstance();
  // Asks only when there is a saved game and it is in the side chapter; otherwise, or without the
  // popup, the side chapter starts over and the saved record is erased.
  if (game.hasPlayerData() && game.IsSideChapter() && popupAskSideStart) {
    popupAskSideStart->SetActive(true);
  } else {
    StartSideChapterFromFirst();
  }
}

void SplashScene::StartSideChapterFromFirst() {
  ChapterFlag::ClearSaved();
  UserData& record = GameManager::getInstance().GetLocalDataHandler().GetUserData();
  record.Erase();
  // Set after Erase, so the chapter index stands whatever the erase resets.
  record.chapterIndex = GameManager::kSideChapterIndex;
  LeaveForGame();
}

void SplashScene::StartSideChapterFromSaved() {
  ChapterFlag::LoadFlags();
  LeaveForGame();
}

}  // namespace cutline
