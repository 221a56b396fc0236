#pragma once

#include <string>
#include <string_view>

#include "platform/ad_mediation.h"

namespace cutline {

// The result of one per-frame poll of the ad adapter. `Failed` is never
// produced: a failed ad only hides the loading overlay like a closed one.
enum class AdNetworkState { None = 0, Closed = 1, Failed = 2, Rewarded = 3 };

// The ad settings of the build: `ad_sdk_key`, `interstitial_ad_unit_id`,
// `rewarded_ad_unit_id` and `banner_ad_unit_id`.
struct AdNetworkSettings {
  std::string sdkKey;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string bannerAdUnitId;
};

// The game's adapter over the ad-mediation SDK, owned by AdNetworkManager.
// SDK callbacks only raise the two one-shot flags; the manager's per-frame
// poll (UpdateCheckState) consumes them on the main thread. Interstitials
// are loaded on demand only; a new rewarded ad is asked for after every
// close.
class AdNetworkMediation {
 public:
  AdNetworkMediation(AdMediation& sdk, AdNetworkSettings settings);

  // Registers the initialised callback, sets the SDK key and the user id,
  // and starts the SDK.
  void Init(std::string_view userId);

  AdNetworkState UpdateCheckState();

  bool IsInterstitialReady() const;
  void LoadInterstitial();
  void ShowInterstitial(std::string_view placement);

  bool IsRewardedAdReady() const;
  void LoadRewardedAd();
  // Remembers the placement in `where`.
  void ShowRewardedAd(std::string_view placement);

  // A bottom banner; nothing in the game asks for one. Destroying a banner
  // that does not exist is harmless.
  void CreateBanner();
  void DestroyBanner();

  bool IsSdkInitialized = false;
  std::string SdkKey;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string BannerAdUnitId;
  std::string where;
  bool readyRewardedVideoClosed = false;
  bool readyRewardedVideoReward = false;

 private:
  void OnSdkInitialized();
  void InitializeRewardedAds();

  AdMediation& sdk_;
};

}  // namespace cutline
