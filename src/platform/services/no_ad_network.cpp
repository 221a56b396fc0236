/*
 * Answers ad requests with refusals while keeping the callback timing of a real network. Requests
 * post their answer to a queue, and Update delivers it, so no handler runs inside the call that
 * caused it.
 */
#include "platform/services/no_ad_network.h"

#include <string>

namespace cutline {

namespace {

constexpr int kSwitchedOff = -10;
const char* const kSwitchedOffMessage = "ads are switched off (ads: none)";

}  // namespace

void NoAdNetwork::SetInitializedCallback(std::function<void()> callback) {
  initializedCallback_ = std::move(callback);
}

void NoAdNetwork::SetRewardedAdCallbacks(RewardedAdCallbacks callbacks) {
  rewarded_ = std::move(callbacks);
}

void NoAdNetwork::Initialize() {
  // The handler is looked up at delivery, so one set after Initialize but before the next Update
  // is still called.
  pending_.Post([this] {
    if (initializedCallback_) initializedCallback_();
  });
}

void NoAdNetwork::LoadAd(AdKind kind, std::string_view adUnitId) {
  // Other kinds have no failure callback here, so their requests end silently.
  if (kind != AdKind::Rewarded) return;
  // The id is copied because the view may be gone by the time Update runs this.
  pending_.Post([this, unitId = std::string(adUnitId)] {
    if (rewarded_.loadFailed) rewarded_.loadFailed(unitId, {kSwitchedOff, kSwitchedOffMessage});
  });
}

void NoAdNetwork::ShowAd(AdKind kind, std::string_view adUnitId, std::string_view placement) {
  if (kind != AdKind::Rewarded) return;
  pending_.Post([this, info = AdInfo{std::string(adUnitId), std::string(placement)}] {
    if (rewarded_.failedToDisplay)
      rewarded_.failedToDisplay(info, {kSwitchedOff, kSwitchedOffMessage});
  });
}

void NoAdNetwork::Update(double) {
  pending_.Deliver();
}

}  // namespace cutline
