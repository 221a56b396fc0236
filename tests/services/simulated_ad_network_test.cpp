/*
 * Drives the simulated ad network through loading, showing and closing by advancing its clock by
 * hand, so no test waits in real time. A log attached to the callbacks turns each one into a line
 * of text, and the tests compare those lines in order. Initialize() and then Update() have to come
 * before an ad can load, and the fixture does both. The remaining tests cover the network that has
 * no ads and the factory that picks between the two.
 */
#include "platform/services/simulated_ad_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/no_ad_network.h"
#include "platform/services/service_factory.h"

namespace cutline {
namespace {

// Some expected texts below spell this value out, so a change here has to be made there too.
constexpr const char* kUnit = "0123456789abcdef";

// Writes down every callback a network delivers, in order.
struct CallbackLog {
  std::vector<std::string> calls;

  // The handlers capture the address of this log, so it must not be moved or destroyed while the
  // network may still call them.
  void Attach(AdMediation& network) {
    network.SetInitializedCallback([this] { calls.push_back("initialised"); });
    network.SetRewardedAdCallbacks({
        .loaded = [this](const AdInfo& info) { calls.push_back("loaded " + info.adUnitId); },
        .loadFailed =
            [this](const std::string&, const AdError& error) {
              calls.push_back("load failed: " + error.message);
            },
        .failedToDisplay =
            [this](const AdInfo&, const AdError& error) {
              calls.push_back("failed to display: " + error.message);
            },
        .displayed = [this](const AdInfo& info) { calls.push_back("displayed " + info.placement); },
        .clicked = [this](const AdInfo&) { calls.push_back("clicked"); },
        .hidden = [this](const AdInfo&) { calls.push_back("hidden"); },
        .rewardReceived = [this](const AdInfo&, const AdReward&) { calls.push_back("reward"); },
    });
  }

  // Hands over the calls and leaves the list empty, so each comparison covers only what happened
  // since the previous one.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

class SimulatedAdNetworkTest : public testing::Test {
 protected:
  // Brings the network to its initialised state: an update of zero seconds delivers the waiting
  // callback without moving the clock, and Take() then discards that entry. Tests start with an
  // empty log.
  SimulatedAdNetworkTest() : network_({.loadMs = 1500, .showMs = 5000}) {
    log_.Attach(network_);
    network_.Initialize();
    network_.Update(0.0);
    log_.Take();
  }

  // Runs frames of 1/60 s for `seconds` of game time.
  void Play(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product that lands just below a whole number
    // does not lose one. For 1.6 seconds this gives 96 frames.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame)
      network_.Update(1.0 / 60.0);
  }

  // Plays 96 frames where the 1500 ms delay needs about 90, then drops the "loaded" entry. A
  // failed ASSERT here leaves only this helper; the calling test goes on.
  void LoadRewarded() {
    network_.LoadAd(AdKind::Rewarded, kUnit);
    Play(1.6);
    ASSERT_TRUE(network_.IsAdReady(AdKind::Rewarded, kUnit));
    log_.Take();
  }

  SimulatedAdNetwork network_;
  CallbackLog log_;
};

TEST_F(SimulatedAdNetworkTest, InitialisedCallbackWaitsForTheNextUpdate) {
  SimulatedAdNetwork network;
  CallbackLog log;
  log.Attach(network);
  network.Initialize();
  EXPECT_TRUE(log.calls.empty());
  network.Update(0.0);
  EXPECT_EQ(log.Take(), std::vector<std::string>{"initialised"});
}

TEST_F(SimulatedAdNetworkTest, NothingIsReadyBeforeTheLoadDelay) {
  network_.LoadAd(AdKind::Rewarded, kUnit);
  // 84 frames are 1.4 s, just short of the 1.5 s delay.
  Play(1.4);
  EXPECT_FALSE(network_.IsAdReady(AdKind::Rewarded, kUnit));
  EXPECT_TRUE(log_.Take().empty());

  // Showing too early must fail through the callback. The update of zero seconds delivers it and
  // leaves the load at 1.4 s, so the further 0.2 s below completes it.
  network_.ShowAd(AdKind::Rewarded, kUnit, "hint");
  network_.Update(0.0);
  EXPECT_EQ(network_.CurrentAd(), nullptr);
  EXPECT_EQ(log_.Take(), std::vector<std::string>{
                             "failed to display: no ad is ready for unit \"0123456789abcdef\""});

  Play(0.2);
  EXPECT_TRUE(network_.IsAdReady(AdKind::Rewarded, kUnit));
  EXPECT_EQ(log_.Take(), std::vector<std::string>{"loaded 0123456789abcdef"});
}

TEST_F(SimulatedAdNetworkTest, WatchedToTheEndGivesTheRewardThenHides) {
  LoadRewarded();
  network_.ShowAd(AdKind::Rewarded, kUnit, "hint");
  ASSERT_NE(network_.CurrentAd(), nullptr);
  EXPECT_EQ(network_.CurrentAd()->kind, AdKind::Rewarded);
  EXPECT_FALSE(network_.IsAdReady(AdKind::Rewarded, kUnit)) << "a shown ad is used up";

  Play(4.0);
  ASSERT_NE(network_.CurrentAd(), nullptr);
  // Four of the five seconds have passed. The tolerance of 0.02 is slightly more than one frame of
  // 1/60 s.
  EXPECT_NEAR(network_.CurrentAd()->secondsLeft, 1.0, 0.02);
  EXPECT_EQ(log_.Take(), std::vector<std::string>{"displayed hint"});

  Play(1.1);
  EXPECT_EQ(network_.CurrentAd(), nullptr);
  // The reward has to come before the ad hides, and the list compares the order as well.
  EXPECT_EQ(log_.Take(), (std::vector<std::string>{"reward", "hidden"}));
}

TEST_F(SimulatedAdNetworkTest, ClosedEarlyHidesWithoutReward) {
  LoadRewarded();
  network_.ShowAd(AdKind::Rewarded, kUnit, "continue");
  Play(2.0);
  network_.Close();
  EXPECT_EQ(network_.CurrentAd(), nullptr) << "the overlay goes at once";
  // Ten seconds are far more than the three the ad had left, so a reward still given at its normal
  // end would show up here.
  Play(10.0);
  EXPECT_EQ(log_.Take(), (std::vector<std::string>{"displayed continue", "hidden"}));
}

TEST_F(SimulatedAdNetworkTest, HandlersMayAskForTheNextAdWhileCallbacksAreDelivered) {
  LoadRewarded();
  // Replaces the whole set of handlers and leaves the others empty, so the network has to cope
  // with unset ones. That is also why no "displayed" or "reward" entry is expected below.
  network_.SetRewardedAdCallbacks({.hidden = [this](const AdInfo& info) {
    log_.calls.push_back("hidden");
    network_.LoadAd(AdKind::Rewarded, info.adUnitId);
  }});
  network_.ShowAd(AdKind::Rewarded, kUnit, "");
  // The ad ends after 5 s and its handler asks for the next one at that moment. Only about 0.1 s
  // of the new load has passed here, so nothing is ready until the further 1.6 s.
  Play(5.1);
  EXPECT_EQ(log_.Take(), std::vector<std::string>{"hidden"});
  EXPECT_FALSE(network_.IsAdReady(AdKind::Rewarded, kUnit));
  Play(1.6);
  EXPECT_TRUE(network_.IsAdReady(AdKind::Rewarded, kUnit));
}

TEST_F(SimulatedAdNetworkTest, InterstitialsShowAndEndWithoutRewardedCallbacks) {
  network_.LoadAd(AdKind::Interstitial, kUnit);
  Play(1.6);
  EXPECT_TRUE(network_.IsAdReady(AdKind::Interstitial, kUnit));
  EXPECT_FALSE(network_.IsAdReady(AdKind::Rewarded, kUnit)) << "kinds keep their own ads";
  network_.ShowAd(AdKind::Interstitial, kUnit, "");
  ASSERT_NE(network_.CurrentAd(), nullptr);
  EXPECT_EQ(network_.CurrentAd()->kind, AdKind::Interstitial);

  // Loading takes 1.6 s of the interstitial's 5 s, so it is still on screen when the rewarded ad
  // is asked for and refused.
  LoadRewarded();
  network_.ShowAd(AdKind::Rewarded, kUnit, "hint");
  network_.Update(0.0);
  EXPECT_EQ(log_.Take(), std::vector<std::string>{"failed to display: another ad is showing"});
  EXPECT_TRUE(network_.IsAdReady(AdKind::Rewarded, kUnit)) << "a refused show keeps the ad";

  // With the 1.6 s above this makes 6.6 s, past the end of the interstitial. The empty log shows
  // that its end did not reach the rewarded handlers.
  Play(5.0);
  EXPECT_EQ(network_.CurrentAd(), nullptr);
  EXPECT_TRUE(log_.Take().empty());
}

TEST(SimulatedAdNetworkStartTest, LoadingBeforeInitialisationFails) {
  SimulatedAdNetwork network;
  CallbackLog log;
  log.Attach(network);
  network.LoadAd(AdKind::Rewarded, kUnit);
  // The failure is delivered by an update, like the other callbacks. Ten seconds in a single step
  // also give a load that was wrongly started time to move on.
  network.Update(10.0);
  EXPECT_FALSE(network.IsAdReady(AdKind::Rewarded, kUnit));
  EXPECT_EQ(log.Take(), std::vector<std::string>{"load failed: the ad network is not initialised"});
}

TEST(NoAdNetworkTest, InitialisesButNeverHasAnAd) {
  NoAdNetwork network;
  CallbackLog log;
  log.Attach(network);
  network.Initialize();
  network.LoadAd(AdKind::Rewarded, kUnit);
  network.LoadAd(AdKind::Interstitial, kUnit);
  network.Update(60.0);
  EXPECT_FALSE(network.IsAdReady(AdKind::Rewarded, kUnit));
  EXPECT_FALSE(network.IsAdReady(AdKind::Interstitial, kUnit));
  network.ShowAd(AdKind::Rewarded, kUnit, "hint");
  network.ShowAd(AdKind::Interstitial, kUnit, "");
  network.DestroyBanner(kUnit);
  network.Update(0.0);
  // The two calls for interstitials and the one for a banner leave no entry, since the log listens
  // only to initialisation and rewarded ads.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{
                            "initialised", "load failed: ads are switched off (ads: none)",
                            "failed to display: ads are switched off (ads: none)"}));
}

TEST(AdMediationFactoryTest, TheSettingChoosesTheNetwork) {
  // The temporary owner lives until the end of the full expression, so the raw pointer is still
  // valid during the cast.
  EXPECT_NE(dynamic_cast<SimulatedAdNetwork*>(CreateAdMediation("simulated", {}).get()), nullptr);
  EXPECT_NE(dynamic_cast<NoAdNetwork*>(CreateAdMediation("none", {}).get()), nullptr);

  struct Bad {
    std::string ads;
    SimulatedAdSettings settings;
    std::string message;
  };
  // A load time of 0 lies within its range but a show time of 0 does not. The cases with -1 and 0
  // sit just below the two lower limits.
  for (const Bad& bad : std::vector<Bad>{
           {"admob", {}, "ads \"admob\" is not a known ad network (simulated or none)"},
           {"", {}, "ads \"\" is not a known ad network (simulated or none)"},
           {"simulated", {.loadMs = -1}, "ad_load_ms must be from 0 to 60000, not -1"},
           {"simulated", {.showMs = 0}, "ad_show_ms must be from 1 to 60000, not 0"},
       }) {
    try {
      CreateAdMediation(bad.ads, bad.settings);
      ADD_FAILURE() << "accepted " << bad.ads;
    } catch (const ServiceSettingError& error) {
      EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace cutline
