#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/mono_singleton.h"
#include "frontend/ad_network_mediation.h"

namespace cutline {

class Settings;

// Stands between the game and the ad-mediation SDK: interstitial ads at
// chapter ends and game starts, rewarded ads that buy hints and a continue.
// Every frame it lets the SDK deliver its callbacks and then polls the
// adapter: a closed ad hides the loading overlay, a watched one also calls
// the callback of the last rewarded request with true. A request while no
// ad is ready only starts a load; its callback waits for a later ad.
class AdNetworkManager : public MonoSingleton<AdNetworkManager> {
 public:
  // The build's ad settings; the start-up sets them before the first scene.
  static AdNetworkSettings settings;
  static void Configure(const Settings& buildSettings);

  void ShowInterstitialAd(std::string_view placement);
  void ShowRewardAd(std::string_view placement, std::function<void(bool)> callback);
  bool IsSdkInitialized() const { return adNetwork && adNetwork->IsSdkInitialized; }

  std::unique_ptr<AdNetworkMediation> adNetwork;
  std::function<void(bool)> eventAdClose;

 protected:
  void Start() override;
  void Update() override;

 private:
  AdMediation* sdk_ = nullptr;
};

}  // namespace cutline
