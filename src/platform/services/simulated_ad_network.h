#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/ad_mediation.h"
#include "platform/services/pending_callbacks.h"

namespace cutline {

// Timings of the simulated network in milliseconds of game time: the
// settings `ad_load_ms` (how long an ad takes to load) and `ad_show_ms`
// (how long a shown ad runs).
struct SimulatedAdSettings {
  int loadMs = 1500;
  int showMs = 5000;
};

// The desktop's ad network (setting `ads: simulated`): ads "load" after a
// short delay, and a shown ad is a full-screen advertisement that the
// frontend draws for a few seconds. Watched to the end, a rewarded ad gives
// its reward and then hides; closed early it only hides.
class SimulatedAdNetwork final : public AdMediation, public AdScreen {
 public:
  explicit SimulatedAdNetwork(SimulatedAdSettings settings = {});

  void SetInitializedCallback(std::function<void()> callback) override;
  void SetRewardedAdCallbacks(RewardedAdCallbacks callbacks) override;
  // The simulation serves every key and user alike.
  void SetSdkKey(std::string_view) override {}
  void SetUserId(std::string_view) override {}
  void Initialize() override;

  void LoadAd(AdKind kind, std::string_view adUnitId) override;
  bool IsAdReady(AdKind kind, std::string_view adUnitId) const override;
  void ShowAd(AdKind kind, std::string_view adUnitId, std::string_view placement) override;

  // The desktop shows no banners.
  void CreateBanner(std::string_view) override {}
  void DestroyBanner(std::string_view) override {}

  void Update(double seconds) override;

  const ShownAd* CurrentAd() const override { return shown_ ? &*shown_ : nullptr; }
  void Close() override;

 private:
  enum class UnitState { Loading, Ready };
  struct Unit {
    UnitState state = UnitState::Loading;
    double secondsLeft = 0.0;
  };
  using UnitKey = std::pair<AdKind, std::string>;

  void AdvanceLoads(double seconds);
  void AdvanceShownAd(double seconds);
  // Ends the shown ad; a rewarded one watched to the end gives its reward.
  void EndShownAd(bool watched);
  void FailToDisplay(AdKind kind, const AdInfo& info, std::string message);

  SimulatedAdSettings settings_;
  bool initialized_ = false;
  std::function<void()> initializedCallback_;
  RewardedAdCallbacks rewarded_;
  std::map<UnitKey, Unit> units_;
  std::optional<ShownAd> shown_;
  PendingCallbacks pending_;
};

}  // namespace cutline
