/*
 * Passes the game's ad requests on to the SDK with the right unit ids, and turns rewarded-ad
 * callbacks into a state that can be polled. Init starts the SDK; its initialised callback then
 * registers the rewarded callbacks and asks for the first ad. After that, each close seen by
 * UpdateCheckState asks for the next one.
 */
#include "frontend/ad_network_mediation.h"

#include <exception>

namespace cutline {

// The SDK is held by reference and must outlive this object, while its callbacks capture this
// object and must not fire once it is gone.
AdNetworkMediation::AdNetworkMediation(AdMediation& sdk, AdNetworkSettings settings)
    : SdkKey(std::move(settings.sdkKey)),
      InterstitialAdUnitId(std::move(settings.interstitialAdUnitId)),
      RewardedAdUnitId(std::move(settings.rewardedAdUnitId)),
      BannerAdUnitId(std::move(settings.bannerAdUnitId)),
      sdk_(sdk) {}

void AdNetworkMediation::Init(std::string_view userId) {
  // Registered before Initialize, so that an SDK which reports back at once is still heard.
  sdk_.SetInitializedCallback([this] { OnSdkInitialized(); });
  sdk_.SetSdkKey(SdkKey);
  sdk_.SetUserId(userId);
  sdk_.Initialize();
}

void AdNetworkMediation::OnSdkInitialized() {
  IsSdkInitialized = true;
  InitializeRewardedAds();
}

void AdNetworkMediation::InitializeRewardedAds() {
  // Loaded, load failed, failed to display, displayed and clicked change
  // nothing the game uses: a failed load is retried only when the game next
  // asks for an ad.
  sdk_.SetRewardedAdCallbacks({
      .loaded = [](const AdInfo&) {},
      .loadFailed = [](const std::string&, const AdError&) {},
      .failedToDisplay = [](const AdInfo&, const AdError&) {},
      .displayed = [](const AdInfo&) {},
      .clicked = [](const AdInfo&) {},
      .hidden = [this](const AdInfo&) { readyRewardedVideoClosed = true; },
      .rewardReceived = [this](const AdInfo&, const AdReward&) { readyRewardedVideoReward = true; },
  });
  // Comes after the callbacks are set, so nothing about this first ad is missed.
  LoadRewardedAd();
}

// The close decides when a result is given; a reward alone yields None and waits. If the reward
// arrives at frame 10 and the close at frame 12, frames 10 and 11 give None, frame 12 Rewarded and
// frame 13 None again.
AdNetworkState AdNetworkMediation::UpdateCheckState() {
  if (!readyRewardedVideoClosed) return AdNetworkState::None;
  readyRewardedVideoClosed = false;
  LoadRewardedAd();
  if (!readyRewardedVideoReward) return AdNetworkState::Closed;
  readyRewardedVideoReward = false;
  return AdNetworkState::Rewarded;
}

bool AdNetworkMediation::IsInterstitialReady() const {
  return sdk_.IsAdReady(AdKind::Interstitial, InterstitialAdUnitId);
}

void AdNetworkMediation::LoadInterstitial() {
  sdk_.LoadAd(AdKind::Interstitial, InterstitialAdUnitId);
}

void AdNetworkMediation::ShowInterstitial(std::string_view placement) {
  sdk_.ShowAd(AdKind::Interstitial, InterstitialAdUnitId, placement);
}

bool AdNetworkMediation::IsRewardedAdReady() const {
  return sdk_.IsAdReady(AdKind::Rewarded, RewardedAdUnitId);
}

void AdNetworkMediation::LoadRewardedAd() {
  sdk_.LoadAd(AdKind::Rewarded, RewardedAdUnitId);
}

void AdNetworkMediation::ShowRewardedAd(std::string_view placement) {
  where = std::string(placement);
  sdk_.ShowAd(AdKind::Rewarded, RewardedAdUnitId, placement);
}

void AdNetworkMediation::CreateBanner() {
  sdk_.CreateBanner(BannerAdUnitId);
}

void AdNetworkMediation::DestroyBanner() {
  try {
    sdk_.DestroyBanner(BannerAdUnitId);
  } catch (const std::exception&) {
    // An SDK may throw for a banner it never made; there is nothing to undo.
  }
}

}  // namespace cutline
