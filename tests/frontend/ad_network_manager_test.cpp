/*
 * Tests the ad layer at two levels. The adapter tests drive AdNetworkMediation over a fake SDK
 * that logs requests, so a callback fires exactly when the test invokes it. The fixture tests run
 * AdNetworkManager in a runtime over a simulated network, where request, load, shown ad and result
 * follow one another as frames pass. Their outcomes are read from the two overlay panels and from
 * the list of values handed to the reward callback.
 */
#include "frontend/ad_network_manager.h"

#include "engine/button.h"
#include "engine/layout_library.h"
#include "engine/text.h"
#include "frontend/frontend_components.h"
#include "frontend/game_ui_manager.h"
#include "frontend_fixture.h"
#include "platform/services/simulated_ad_network.h"

namespace cutline {
namespace {

// Writes down what the adapter asks of the SDK; the test plays the SDK's
// side by calling its callbacks.
class FakeAdMediation final : public AdMediation {
 public:
  void SetInitializedCallback(std::function<void()> callback) override {
    initialized = std::move(callback);
  }
  void SetRewardedAdCallbacks(RewardedAdCallbacks callbacks) override {
    rewarded = std::move(callbacks);
  }
  void SetSdkKey(std::string_view key) override { calls.push_back("key " + std::string(key)); }
  void SetUserId(std::string_view id) override { calls.push_back("user " + std::string(id)); }
  void Initialize() override { calls.push_back("initialize"); }
  void LoadAd(AdKind kind, std::string_view unit) override {
    calls.push_back("load " + Kind(kind) + " " + std::string(unit));
  }
  // Readiness is a plain switch per ad kind; the unit is ignored.
  bool IsAdReady(AdKind kind, std::string_view) const override {
    return kind == AdKind::Rewarded ? rewardedReady : interstitialReady;
  }
  void ShowAd(AdKind kind, std::string_view unit, std::string_view placement) override {
    calls.push_back("show " + Kind(kind) + " " + std::string(unit) + " at '" +
                    std::string(placement) + "'");
  }
  void CreateBanner(std::string_view) override {}
  // Throws so that a test can prove the adapter catches it: an exception that escaped
  // DestroyBanner() would fail the test.
  void DestroyBanner(std::string_view) override { throw std::runtime_error("no banner"); }
  void Update(double) override {}

  // Hands over the log and leaves it empty, so a check sees just the calls made since the previous
  // Take().
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  std::function<void()> initialized;
  RewardedAdCallbacks rewarded;
  bool rewardedReady = false;
  bool interstitialReady = false;
  std::vector<std::string> calls;

 private:
  static std::string Kind(AdKind kind) {
    return kind == AdKind::Rewarded ? "rewarded" : "interstitial";
  }
};

using Calls = std::vector<std::string>;

// Init() passes on the key, the user and the start request in that order. The initialized flag and
// the first load wait for the SDK's callback, and no interstitial load is among the calls.
TEST(AdNetworkMediationTest, InitialisesThenPreloadsOnlyRewardedAds) {
  FakeAdMediation sdk;
  AdNetworkMediation adapter(sdk, {"sdk-key", "inter-unit", "reward-unit", ""});
  adapter.Init("device-1");
  EXPECT_EQ(sdk.Take(), (Calls{"key sdk-key", "user device-1", "initialize"}));
  EXPECT_FALSE(adapter.IsSdkInitialized);
  sdk.initialized();
  EXPECT_TRUE(adapter.IsSdkInitialized);
  EXPECT_EQ(sdk.Take(), Calls{"load rewarded reward-unit"});
  adapter.DestroyBanner();  // the SDK's complaint about a missing banner is swallowed
}

TEST(AdNetworkMediationTest, ThePollConsumesTheCallbackFlagsOnce) {
  FakeAdMediation sdk;
  AdNetworkMediation adapter(sdk, {"k", "i", "r", ""});
  adapter.Init("d");
  sdk.initialized();
  // Drops the setup and preload calls, so the loop below compares only the loads that follow a
  // close.
  sdk.Take();
  struct Case {
    bool reward;
    bool hidden;
    AdNetworkState state;
  };
  // The cases run on one adapter, so a flag left over from one would spoil the next. Reward plus
  // close polls as Rewarded, a close alone as Closed, and no callback as None.
  for (const Case& c : std::vector<Case>{{true, true, AdNetworkState::Rewarded},
                                         {false, true, AdNetworkState::Closed},
                                         {false, false, AdNetworkState::None}}) {
    if (c.reward) sdk.rewarded.rewardReceived({"r", ""}, {"reward", 1});
    if (c.hidden) sdk.rewarded.hidden({"r", ""});
    EXPECT_EQ(adapter.UpdateCheckState(), c.state);
    EXPECT_EQ(sdk.Take(), c.hidden ? Calls{"load rewarded r"} : Calls{}) << "a close loads anew";
    EXPECT_EQ(adapter.UpdateCheckState(), AdNetworkState::None) << "flags are one-shot";
  }
}

// The three managers over the simulated network and the fixture overlay.
class AdNetworkManagerTest : public FrontendFixture {
 protected:
  // The network and the static settings are in place before the manager component is added. The
  // last step runs six frames, so the tests start with the SDK initialised and 0.1 s of the first
  // rewarded load behind them.
  AdNetworkManagerTest() {
    runtime_.services().ads = &network_;
    RegisterFrontendComponents(runtime_.components());
    AdNetworkManager::settings = {"sdk-key", "inter-unit", "reward-unit", ""};
    ads_ = &runtime_.CreateNode("AdNetworkManager").AddComponent<AdNetworkManager>();
    Node& ui = runtime_.Instantiate(runtime_.layouts().GetPrefab("game_ui"));
    loadingPanel_ = ui.Find("LoadingPanel");
    adPanel_ = ui.Find("AdPanel");
    Play(0.1);
  }

  // Presses the simulated ad's close button.
  void CloseAd() { adPanel_->Find("CloseButton")->GetComponent<Button>()->Click(); }
  std::string AdText(std::string_view path) const {
    return adPanel_->Find(path)->GetComponent<Text>()->text();
  }

  SimulatedAdNetwork network_{{.loadMs = 1500, .showMs = 5000}};
  AdNetworkManager* ads_ = nullptr;
  Node* loadingPanel_ = nullptr;
  Node* adPanel_ = nullptr;
  std::vector<bool> rewards_;
  // Appends the value of each call, so the list shows both how often the callback ran and what it
  // was given.
  std::function<void(bool)> reward_ = [this](bool given) { rewards_.push_back(given); };
};

TEST_F(AdNetworkManagerTest, ARequestWithNoAdReadyWaitsForALaterWatchedAd) {
  EXPECT_TRUE(ads_->IsSdkInitialized());
  ads_->ShowRewardAd("hint", reward_);
  Play(0.1);
  EXPECT_FALSE(loadingPanel_->activeSelf());
  EXPECT_FALSE(adPanel_->activeSelf()) << "nothing is shown";

  // With the 0.1 s of the setup and the 0.1 s above, 1.7 s have passed, which is more than the 1.5
  // s load.
  Play(1.5);
  EXPECT_TRUE(network_.IsAdReady(AdKind::Rewarded, "reward-unit"));
  EXPECT_TRUE(rewards_.empty()) << "a load alone gives nothing";

  ads_->ShowRewardAd("hint", reward_);
  // The loading overlay is up as soon as the call returns, before a frame has run; the ad panel is
  // checked only after some frames.
  EXPECT_TRUE(loadingPanel_->activeSelf());
  Play(0.1);
  EXPECT_TRUE(adPanel_->activeSelf());
  EXPECT_EQ(AdText("Kind"), "Advertisement: watch to the end for your reward");
  EXPECT_EQ(AdText("Seconds"), "5");
  // Together with the 0.1 s above this makes 5.1 s, just past the 5 s ad, so the ad ends by itself
  // and the reward is due.
  Play(5.0);
  EXPECT_FALSE(adPanel_->activeSelf());
  EXPECT_FALSE(loadingPanel_->activeSelf());
  EXPECT_EQ(rewards_, std::vector<bool>{true});
  EXPECT_EQ(ads_->adNetwork->where, "hint");

  // Longer than the 1.5 s load, so the ad requested after the close is ready again. The single
  // reward must not be repeated meanwhile.
  Play(2.0);
  EXPECT_TRUE(network_.IsAdReady(AdKind::Rewarded, "reward-unit")) << "a new ad after the close";
  EXPECT_EQ(rewards_.size(), 1u);
}

TEST_F(AdNetworkManagerTest, ClosingEarlyHidesTheOverlayWithoutCallingBack) {
  Play(1.5);
  ads_->ShowRewardAd("continue", reward_);
  Play(2.0);
  ASSERT_TRUE(adPanel_->activeSelf());
  CloseAd();
  EXPECT_FALSE(adPanel_->activeSelf());
  // The close button hides the ad panel at once, but the loading overlay is checked after a few
  // frames, in which the manager can poll the closed state.
  Play(0.1);
  EXPECT_FALSE(loadingPanel_->activeSelf());
  // Runs well past the 3 s that were left of the ad, so a reward that came late would show up in
  // the list.
  Play(10.0);
  EXPECT_TRUE(rewards_.empty());
}

TEST_F(AdNetworkManagerTest, InterstitialsLoadOnDemandAndShowOnALaterCall) {
  // Interstitials are not preloaded, so this first call can only start the load. The second call
  // comes 1.6 s later, after the 1.5 s load, and shows the ad.
  ads_->ShowInterstitialAd("");
  Play(0.1);
  EXPECT_FALSE(adPanel_->activeSelf());
  Play(1.5);
  ads_->ShowInterstitialAd("");
  Play(0.1);
  EXPECT_TRUE(adPanel_->activeSelf());
  EXPECT_EQ(AdText("Kind"), "Advertisement");
  EXPECT_FALSE(loadingPanel_->activeSelf()) << "only rewarded ads show the overlay";
  Play(5.0);
  EXPECT_FALSE(adPanel_->activeSelf());
}

TEST_F(AdNetworkManagerTest, ALaterManagerRemovesItself) {
  Node& second = runtime_.CreateNode("AdNetworkManager (copy)");
  second.AddComponent<AdNetworkManager>();
  // No frame runs between adding the component and this check, so the copy must mark its node
  // destroyed while it is being added.
  EXPECT_TRUE(second.destroyed()) << "the first manager stays the only one";
  EXPECT_EQ(AdNetworkManager::Instance(), ads_);
}

}  // namespace
}  // namespace cutline
