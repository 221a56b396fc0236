/*
 * Simulates an ad network by counting down game time. LoadAd starts a countdown per kind and unit,
 * ShowAd turns a ready unit into the single shown ad, and Update advances both before delivering
 * the callbacks queued so far. Close ends the shown ad early through the same path as its natural
 * end. Initialize must come before LoadAd, or the load is refused.
 */
#include "platform/services/simulated_ad_network.h"

namespace cutline {

namespace {

constexpr int kNotInitialized = -1;
constexpr int kNotReady = -2;
constexpr int kAlreadyShowing = -3;

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdSettings settings) : settings_(settings) {}

void SimulatedAdNetwork::SetInitializedCallback(std::function<void()> callback) {
  initializedCallback_ = std::move(callback);
}

void SimulatedAdNetwork::SetRewardedAdCallbacks(RewardedAdCallbacks callbacks) {
  rewarded_ = std::move(callbacks);
}

void SimulatedAdNetwork::Initialize() {
  // A repeated call posts no second callback.
  if (initialized_) return;
  initialized_ = true;
  pending_.Post([this] {
    if (initializedCallback_) initializedCallback_();
  });
}

void SimulatedAdNetwork::LoadAd(AdKind kind, std::string_view adUnitId) {
  std::string unitId(adUnitId);
  if (!initialized_) {
    // Only rewarded ads have callbacks, so a refused load of another kind ends silently.
    if (kind == AdKind::Rewarded) {
      pending_.Post([this, unitId] {
        if (rewarded_.loadFailed)
          rewarded_.loadFailed(unitId, {kNotInitialized, "the ad network is not initialised"});
      });
    }
    return;
  }
  // A unit that is loading or loaded already keeps its ad.
  units_.try_emplace({kind, std::move(unitId)},
                     Unit{UnitState::Loading, settings_.loadMs / 1000.0});
}

bool SimulatedAdNetwork::IsAdReady(AdKind kind, std::string_view adUnitId) const {
  auto unit = units_.find({kind, std::string(adUnitId)});
  return unit != units_.end() && unit->second.state == UnitState::Ready;
}

void SimulatedAdNetwork::ShowAd(AdKind kind, std::string_view adUnitId,
                                std::string_view placement) {
  AdInfo info{std::string(adUnitId), std::string(placement)};
  // Checked before readiness, so a request made during another ad leaves its own loaded unit in
  // place for later.
  if (shown_) {
    FailToDisplay(kind, info, "another ad is showing");
    return;
  }
  auto unit = units_.find({kind, info.adUnitId});
  if (unit == units_.end() || unit->second.state != UnitState::Ready) {
    FailToDisplay(kind, info, "no ad is ready for unit \"" + info.adUnitId + "\"");
    return;
  }
  // A shown ad is used up: the unit needs a new load before the next one.
  units_.erase(unit);
  // The countdown is in seconds: 5000 ms becomes 5.0.
  shown_ = ShownAd{kind, info, settings_.showMs / 1000.0};
  if (kind == AdKind::Rewarded) {
    pending_.Post([this, info] {
      if (rewarded_.displayed) rewarded_.displayed(info);
    });
  }
}

void SimulatedAdNetwork::Update(double seconds) {
  // Delivery comes last, so a load or an ad that finishes in this step is announced in the same
  // Update. Requests made by those handlers get their callbacks in a later one.
  AdvanceLoads(seconds);
  AdvanceShownAd(seconds);
  pending_.Deliver();
}

void SimulatedAdNetwork::Close() {
  if (shown_) EndShownAd(false);
}

void SimulatedAdNetwork::AdvanceLoads(double seconds) {
  for (auto& [key, unit] : units_) {
    if (unit.state != UnitState::Loading) continue;
    // With 1500 ms to load and steps of 0.5 s, the remaining time goes 1.0, 0.5, 0.0 and the unit
    // is ready on the third step.
    unit.secondsLeft -= seconds;
    if (unit.secondsLeft > 0.0) continue;
    unit.state = UnitState::Ready;
    if (key.first == AdKind::Rewarded) {
      // The placement stays empty because it is first named when the ad is shown.
      pending_.Post([this, info = AdInfo{key.second, {}}] {
        if (rewarded_.loaded) rewarded_.loaded(info);
      });
    }
  }
}

void SimulatedAdNetwork::AdvanceShownAd(double seconds) {
  if (!shown_) return;
  shown_->secondsLeft -= seconds;
  if (shown_->secondsLeft <= 0.0) EndShownAd(true);
}

void SimulatedAdNetwork::EndShownAd(bool watched) {
  // Moved out and cleared at once, so CurrentAd() is null and another ad can be shown before the
  // callbacks arrive. Callers must make sure an ad is showing.
  ShownAd ended = std::move(*shown_);
  shown_.reset();
  if (ended.kind != AdKind::Rewarded) return;
  pending_.Post([this, watched, info = std::move(ended.info)] {
    // The reward comes before hidden, within one posted callback, so no other callback falls
    // between them.
    if (watched && rewarded_.rewardReceived) rewarded_.rewardReceived(info, {"reward", 1});
    if (rewarded_.hidden) rewarded_.hidden(info);
  });
}

void SimulatedAdNetwork::FailToDisplay(AdKind kind, const AdInfo& info, std::string message) {
  if (kind != AdKind::Rewarded) return;
  // Chosen now rather than at delivery, since by then the ad that blocked this one may have ended.
  int code = shown_ ? kAlreadyShowing : kNotReady;
  pending_.Post([this, info, error = AdError{code, std::move(message)}] {
    if (rewarded_.failedToDisplay) rewarded_.failedToDisplay(info, error);
  });
}

}  // namespace cutline
