/*
 * Creates the ad adapter in Start if an SDK is bound, then drives it each frame. Without an SDK
 * adNetwork stays null, and the frame update and both show requests return early.
 */
#include "frontend/ad_network_manager.h"

#include "core/settings.h"
#include "engine/runtime.h"
#include "frontend/game_ui_manager.h"
#include "platform/device_info.h"

namespace cutline {

namespace {

void HideLoadingOverlay() {
  if (GameUIManager* ui = GameUIManager::Instance()) ui->HideLoading();
}

}  // namespace

AdNetworkSettings AdNetworkManager::settings;

// Must run before Start, which hands a copy of the settings to the adapter.
void AdNetworkManager::Configure(const Settings& buildSettings) {
  settings = {buildSettings.adSdkKey(), buildSettings.interstitialAdUnitId(),
              buildSettings.rewardedAdUnitId(), buildSettings.bannerAdUnitId()};
}

void AdNetworkManager::Start() {
  sdk_ = runtime().services().ads;
  if (!sdk_) {
    runtime().LogError("AdNetworkManager: no ad network is bound; ads stay off");
    return;
  }
  adNetwork = std::make_unique<AdNetworkMediation>(*sdk_, settings);
  const DeviceInfo* device = runtime().services().device;
  adNetwork->Init(device ? device->UniqueDeviceId() : std::string());
}

void AdNetworkManager::Update() {
  if (!adNetwork) return;
  // The SDK goes first, so that a close it reports in this call is seen by the poll below in the
  // same frame.
  sdk_->Update(runtime().time().deltaTime);
  switch (adNetwork->UpdateCheckState()) {
    case AdNetworkState::Closed:
      HideLoadingOverlay();
      break;
    case AdNetworkState::Rewarded:
      HideLoadingOverlay();
      // The callback stays stored after the call, until the next ShowRewardAd replaces it. A close
      // without a reward does not call it.
      if (eventAdClose) eventAdClose(true);
      break;
    case AdNetworkState::None:
    case AdNetworkState::Failed:
      break;
  }
}

void AdNetworkManager::ShowInterstitialAd(std::string_view placement) {
  if (!adNetwork) return;
  // When no ad is ready this request shows nothing; the load serves a later one.
  if (adNetwork->IsInterstitialReady())
    adNetwork->ShowInterstitial(placement);
  else
    adNetwork->LoadInterstitial();
}

void AdNetworkManager::ShowRewardAd(std::string_view placement,
                                    std::function<void(bool)> callback) {
  eventAdClose = std::move(callback);
  if (!adNetwork) return;
  if (adNetwork->IsRewardedAdReady()) {
    // The overlay goes up only when an ad is really about to be shown; a mere load leaves the
    // screen alone.
    if (GameUIManager* ui = GameUIManager::Instance()) ui->ShowLoading();
    adNetwork->ShowRewardedAd(placement);
  } else {
    adNetwork->LoadRewardedAd();
  }
}

}  // namespace cutline
