#pragma once

#include <string>
#include <string_view>

#include "core/event_listeners.h"
#include "core/session_state.h"
#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class PopupNotice;

// The title scene "Splash": new game, continue, chapter select and the side
// chapter (the last two once the main ending is collected), the one-time
// new-episode notice and the rating request, the first-launch marker, and
// the fade over to the game scene "Game".
class SplashScene : public Behaviour {
 public:
  static constexpr std::string_view kSceneName = "Splash";
  static constexpr std::string_view kGameSceneName = "Game";
  static constexpr std::string_view kNewEpisodeNoticedKey = "NewEpisodeNoticed";
  // Collecting this ending clears the main story.
  static constexpr int kMainEnding = 8;

  // False while the first scene or the title shows, true once the title was
  // left: the pause save of the session reads it.
  static inline bool& splash = SessionState::splash;
  // Title visits left, and games started from the title, in this run.
  static inline int gameCount = 0;
  static inline int lobbyCount = 0;
  // Set by the rewarded continue: the next start skips one interstitial.
  static inline bool isRewarded = false;

  void OnStartNewGame(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnStartLoadGame(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  bool CheckNewEpisodeEnabled() const;
  void ShowNoticeNewEpisode();
  bool CheckRatePopupEnabled() const;
  void ShowRatingPopup();
  void LogFirstLaunchEvent(std::string country, std::string platform);

  // Title buttons.
  void OnMenuButtonEvent();
  void OnSideStoryButtonEvent();
  void StartSideChapterFromFirst();
  void StartSideChapterFromSaved();

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // The interstitial before a game starts: none for the first start of a
  // run, none for the first start after a rewarded continue.
  void ShowInterstitialIfDue();
  // Fades the music and the screen out, then loads the game scene.
  void LeaveForGame();
  std::string DeviceLanguageName() const;

  WeakRef<Node> popupAskSideStart;
  WeakRef<Node> ratingPopup;
  WeakRef<PopupNotice> newEpisodeNoticePopup;
  WeakRef<Node> btnSideChapter;
  EventListeners listeners_;
};

}  // namespace cutline
