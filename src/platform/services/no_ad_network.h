#pragma once

#include "platform/ad_mediation.h"
#include "platform/services/pending_callbacks.h"

namespace cutline {

// The ad network when ads are switched off (setting `ads: none`): it
// initialises like any other, but no ad ever loads, so rewarded requests
// give nothing and interstitials never show.
class NoAdNetwork final : public AdMediation {
 public:
  void SetInitializedCallback(std::function<void()> callback) override;
  void SetRewardedAdCallbacks(RewardedAdCallbacks callbacks) override;
  void SetSdkKey(std::string_view) override {}
  void SetUserId(std::string_view) override {}
  void Initialize() override;

  void LoadAd(AdKind kind, std::string_view adUnitId) override;
  bool IsAdReady(AdKind, std::string_view) const override { return false; }
  void ShowAd(AdKind kind, std::string_view adUnitId, std::string_view placement) override;

  void CreateBanner(std::string_view) override {}
  void DestroyBanner(std::string_view) override {}

  void Update(double seconds) override;

 private:
  std::function<void()> initializedCallback_;
  RewardedAdCallbacks rewarded_;
  PendingCallbacks pending_;
};

}  // namespace cutline
