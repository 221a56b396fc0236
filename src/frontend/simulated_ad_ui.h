#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class AdScreen;
class Text;

// The full-screen advertisement of the desktop's simulated ad network: its
// panel shows while the network shows an ad, with the kind of ad and the
// seconds left, and its close button ends the ad early (a rewarded ad
// closed early gives no reward). Networks that draw their own ads leave the
// panel hidden.
class SimulatedAdUI : public Behaviour {
 public:
  void Deserialize(LayoutReader& reader) override;
  // The close button.
  void OnClose();

  WeakRef<Node> adPanel;
  WeakRef<Text> kindText;
  WeakRef<Text> secondsText;
  std::string interstitialLabel = "Advertisement";
  std::string rewardedLabel = "Advertisement: watch to the end for your reward";

 protected:
  void Awake() override;
  void Update() override;

 private:
  AdScreen* screen_ = nullptr;
};

}  // namespace cutline
