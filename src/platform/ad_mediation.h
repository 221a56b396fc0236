#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace cutline {

// Which of the game's two full-screen advertisement kinds an ad unit serves.
enum class AdKind { Interstitial, Rewarded };

// What the network tells about one ad of a unit.
struct AdInfo {
  std::string adUnitId;
  std::string placement;
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// The seven callbacks of rewarded ads. Any of them may be left empty.
struct RewardedAdCallbacks {
  std::function<void(const AdInfo&)> loaded{};
  std::function<void(const std::string& adUnitId, const AdError&)> loadFailed{};
  std::function<void(const AdInfo&, const AdError&)> failedToDisplay{};
  std::function<void(const AdInfo&)> displayed{};
  std::function<void(const AdInfo&)> clicked{};
  std::function<void(const AdInfo&)> hidden{};
  std::function<void(const AdInfo&, const AdReward&)> rewardReceived{};
};

// The ad-mediation SDK, reduced to what the game asks of it: interstitial
// ads at chapter ends and game starts, rewarded ads that buy hints and a
// continue. Callbacks never fire inside the call that caused them: they are
// delivered on the main thread from Update, which the ad manager calls once
// a frame with the game time that passed.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void SetInitializedCallback(std::function<void()> callback) = 0;
  // Replaces all seven rewarded-ad callbacks at once.
  virtual void SetRewardedAdCallbacks(RewardedAdCallbacks callbacks) = 0;
  virtual void SetSdkKey(std::string_view sdkKey) = 0;
  virtual void SetUserId(std::string_view userId) = 0;
  // Starts the SDK; the initialised callback follows from a later Update.
  virtual void Initialize() = 0;

  virtual void LoadAd(AdKind kind, std::string_view adUnitId) = 0;
  virtual bool IsAdReady(AdKind kind, std::string_view adUnitId) const = 0;
  // Shows the loaded ad of the unit; one that is not ready fails to display.
  virtual void ShowAd(AdKind kind, std::string_view adUnitId, std::string_view placement) = 0;

  // A bottom banner; destroying one that does not exist is tolerated.
  virtual void CreateBanner(std::string_view adUnitId) = 0;
  virtual void DestroyBanner(std::string_view adUnitId) = 0;

  // Advances the network by `seconds` of game time and delivers the
  // callbacks that became due, in order.
  virtual void Update(double seconds) = 0;
};

// An ad being shown inside the game's own window.
struct ShownAd {
  AdKind kind = AdKind::Interstitial;
  AdInfo info;
  double secondsLeft = 0.0;
};

// A network whose ads the game draws itself (the desktop's simulated one):
// the frontend's overlay shows the ad while there is one and its close
// button ends it. SDKs that draw their own ads do not offer this.
class AdScreen {
 public:
  virtual ~AdScreen() = default;

  virtual const ShownAd* CurrentAd() const = 0;
  // Ends the shown ad now; a rewarded ad closed early gives no reward.
  virtual void Close() = 0;
};

}  // namespace cutline
