#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "frontend/ad_network_manager.h"
#include "frontend/frontend_components.h"
#include "frontend/splash_scene.h"
#include "hud_world.h"
#include "platform/services/simulated_ad_network.h"

namespace cutline::testing {

// A game session with the hint family's components and an ad network whose
// rewarded ads load in `loadMs` (0.1 s) and are watched to their reward in 0.5 s.
class HintWorld : public HudWorld {
 public:
  static constexpr double kAdSeconds = 0.5;

  explicit HintWorld(const std::vector<LocalizedText>& texts = {}, int loadMs = 100)
      : HudWorld({}, texts), network({.loadMs = loadMs, .showMs = 500}) {
    RegisterHintComponents(runtime->components());
    AdNetworkManager::settings = {"sdk-key", "inter-unit", "reward-unit", ""};
    runtime->services().ads = &network;
    SplashScene::isRewarded = false;
  }
  ~HintWorld() { SplashScene::isRewarded = false; }

  // The session, the ad manager and `layout`; 0.2 s later, when the first
  // rewarded ad is ready.
  Node& Make(std::string_view layout) {
    Start(false);
    runtime->CreateNode("Ads").AddComponent<AdNetworkManager>();
    Node& made = Add(layout);
    Advance(0.2);
    return made;
  }

  SimulatedAdNetwork network;
};

}  // namespace cutline::testing
