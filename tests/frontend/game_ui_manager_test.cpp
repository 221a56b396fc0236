/*
 * Tests the loading overlay, the network alert and the connectivity manager behind it. The fixture
 * builds the game_ui layout over a fake checker, and the tests call the manager or press the
 * alert's button, then look at which panels are active. Overlay timing is sampled by playing
 * frames. A status can be set silently, for code that reads it on demand, or through a change that
 * is reported at the next poll.
 */
#include "frontend/game_ui_manager.h"

#include "engine/button.h"
#include "engine/layout_library.h"
#include "engine/text.h"
#include "frontend/frontend_components.h"
#include "frontend/irv_manager.h"
#include "frontend_fixture.h"

namespace cutline {
namespace {

// A checker whose status the test sets.
class FakeReachability final : public Reachability {
 public:
  void SetStatusChangedCallback(StatusChangedCallback callback) override {
    callback_ = std::move(callback);
  }
  ReachabilityStatus Status() const override { return status; }
  std::string Detail() const override { return "reachability_url \"ftp://x\": only http://"; }
  void Check() override { ++checks; }
  // Reports a change once: the flag is cleared after the callback, so later polls stay quiet until
  // Change() is called again.
  void Poll() override {
    ++polls;
    if (changed && callback_) callback_(status);
    changed = false;
  }
  // Status() returns the new value at once, while the callback waits for the next Poll().
  void Change(ReachabilityStatus next) {
    status = next;
    changed = true;
  }

  ReachabilityStatus status = ReachabilityStatus::Offline;
  int checks = 0;
  int polls = 0;
  bool changed = false;

 private:
  StatusChangedCallback callback_;
};

class GameUIManagerTest : public FrontendFixture {
 protected:
  // The checker is bound before IRVManager is added, and the last step runs six frames so that the
  // components have settled before a test looks at them.
  GameUIManagerTest() {
    runtime_.services().reachability = &checker_;
    RegisterFrontendComponents(runtime_.components());
    irv_ = &runtime_.CreateNode("IRVManager").AddComponent<IRVManager>();
    Node& ui = runtime_.Instantiate(runtime_.layouts().GetPrefab("game_ui"));
    manager_ = ui.GetComponent<GameUIManager>();
    loadingPanel_ = ui.Find("LoadingPanel");
    alert_ = ui.Find("NetworkAlert");
    Play(0.1);
  }

  std::string LoadingText() const {
    return loadingPanel_->Find("LoadingText")->GetComponent<Text>()->text();
  }
  void PressConfirm() { alert_->Find("ConfirmButton")->GetComponent<Button>()->Click(); }

  FakeReachability checker_;
  IRVManager* irv_ = nullptr;
  GameUIManager* manager_ = nullptr;
  Node* loadingPanel_ = nullptr;
  Node* alert_ = nullptr;
};

TEST_F(GameUIManagerTest, StartsWithOverlayAndAlertHidden) {
  EXPECT_FALSE(loadingPanel_->activeSelf());
  EXPECT_FALSE(alert_->activeSelf());
  EXPECT_EQ(GameUIManager::Instance(), manager_);
}

// The samples fit a new text each 0.75 s, so they fall 0.05 s after the steps at 0.75, 1.5 and
// 2.25 s. Three cycles of 2.25 s make 6.75 s, and the overlay is checked on both sides of that, at
// 6.65 and 6.8 s.
TEST_F(GameUIManagerTest, TheLoadingOverlayCyclesAndHidesItselfBy675Seconds) {
  manager_->ShowLoading();
  EXPECT_TRUE(loadingPanel_->activeSelf());
  EXPECT_EQ(LoadingText(), "Loading...");
  Play(0.8);
  EXPECT_EQ(LoadingText(), "Loading.");
  Play(0.75);
  EXPECT_EQ(LoadingText(), "Loading..");
  Play(0.75);
  EXPECT_EQ(LoadingText(), "Loading...") << "the second cycle";
  Play(6.65 - 2.3);
  EXPECT_TRUE(loadingPanel_->activeSelf());
  Play(0.15);
  EXPECT_FALSE(loadingPanel_->activeSelf());
}

TEST_F(GameUIManagerTest, ShowingTheOverlayAgainRestartsItsCycles) {
  manager_->ShowLoading();
  Play(5.0);
  manager_->ShowLoading();
  EXPECT_EQ(LoadingText(), "Loading...");
  // The first animation would have ended at 6.75 s, which is 1.75 s after the restart. The overlay
  // is still up 6.6 s after the restart and gone at 6.9 s.
  Play(6.6);
  EXPECT_TRUE(loadingPanel_->activeSelf()) << "the first animation no longer runs";
  Play(0.3);
  EXPECT_FALSE(loadingPanel_->activeSelf());
}

TEST_F(GameUIManagerTest, AnOverlayHiddenEarlyStaysHidden) {
  manager_->ShowLoading();
  Play(1.0);
  manager_->HideLoading();
  // Text changes of the started cycle would fall within these 3 s; none of them may bring the
  // panel back.
  Play(3.0);
  EXPECT_FALSE(loadingPanel_->activeSelf());
}

TEST_F(GameUIManagerTest, TheAlertStaysUntilTheConnectionIsVerified) {
  manager_->ShowAlertNetwork();
  for (ReachabilityStatus status :
       {ReachabilityStatus::Offline, ReachabilityStatus::PendingVerification,
        ReachabilityStatus::Error, ReachabilityStatus::Mismatch}) {
    // Sets the field directly, so no callback is involved and the button has to read the status
    // itself. No frame runs in this test after the setup.
    checker_.status = status;
    PressConfirm();
    EXPECT_TRUE(alert_->activeSelf()) << static_cast<int>(status);
  }
  EXPECT_EQ(checker_.checks, 4) << "each refused press asks the checker again";
  checker_.status = ReachabilityStatus::NetVerified;
  PressConfirm();
  EXPECT_FALSE(alert_->activeSelf());
}

TEST_F(GameUIManagerTest, TheConnectivityManagerReadsAndPollsTheChecker) {
  checker_.status = ReachabilityStatus::Mismatch;
  EXPECT_EQ(irv_->CurrentNetStatus(), ReachabilityStatus::Mismatch);
  // The setup frames have already polled, so only the difference counts: 0.5 s is 30 frames with
  // one poll in each.
  int polls = checker_.polls;
  Play(0.5);
  EXPECT_EQ(checker_.polls, polls + 30);

  checker_.Change(ReachabilityStatus::Offline);
  Play(0.1);
  EXPECT_TRUE(errors_.empty()) << "being offline is no fault";
  checker_.Change(ReachabilityStatus::Error);
  Play(0.1);
  // The part after the first colon is the checker's Detail(), so the log line tells which setting
  // is at fault.
  EXPECT_EQ(errors_, std::vector<std::string>{"the connection cannot be checked: reachability_url "
                                              "\"ftp://x\": only http://"});
}

TEST(IRVManagerStartTest, WithoutACheckerPlayStaysBlocked) {
  std::vector<std::string> errors;
  // This runtime has a log but no reachability service. The manager then reports Error instead of
  // a usable status, so a missing checker cannot pass for a verified connection.
  Runtime runtime({.log = [&](const std::string& line) { errors.push_back(line); }});
  IRVManager& irv = runtime.CreateNode("IRVManager").AddComponent<IRVManager>();
  runtime.Frame(1.0 / 60.0);
  EXPECT_EQ(irv.CurrentNetStatus(), ReachabilityStatus::Error);
  EXPECT_EQ(errors, std::vector<std::string>{
                        "IRVManager: no reachability checker is bound; play stays blocked"});
}

}  // namespace
}  // namespace cutline
