/*
 * Tests the button that moves the story on. Actions are enrolled over the bus into the static list
 * OnTouchAction. A press first completes a running line, and once FINISH_TEXT_BOX has come, the
 * next press runs the list. CLEAR_TOUCH_EVENT makes the button ready for a new cut. A transition,
 * a window in front, a hidden button or an unverified connection holds a press back without
 * spending it.
 */
#include "hud/next_button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/input_router.h"
#include "frontend/game_ui_manager.h"
#include "frontend/irv_manager.h"
#include "hud_world.h"
#include "scenario/pagination.h"

namespace cutline::testing {
namespace {

using E = EVENT_TYPE;

// Stretched over its parent with a fully clear image: nothing is seen, yet there is an area that a
// window in front can cover, which the key test relies on.
constexpr const char* kNextButton = R"({"name": "NextButton", "rect": {"stretch": true},
  "components": [{"type": "Image", "alpha": 0}, {"type": "NextButton"}]})";

constexpr const char* kAlert = R"({"name": "GameUI", "components": [
    {"type": "GameUIManager", "networkAlert": "NetworkAlert", "confirmAlert": "NetworkAlert/Confirm"}],
  "children": [{"name": "NetworkAlert", "children": [
    {"name": "Confirm", "components": [{"type": "Image"}, {"type": "Button"}]}]}]})";

// A checker whose status the test sets.
class FakeReachability final : public Reachability {
 public:
  // The callback is dropped, so changing the status notifies nobody. A press has to ask Status()
  // itself to see the change.
  void SetStatusChangedCallback(StatusChangedCallback) override {}
  ReachabilityStatus Status() const override { return status; }
  std::string Detail() const override { return {}; }
  void Check() override {}
  void Poll() override {}

  // Verified from the start, so presses go through unless a test changes it.
  ReachabilityStatus status = ReachabilityStatus::NetVerified;
};

StoryContent ThreeQuietCuts() {
  StoryContent story;
  story.Fill(0, 3);
  return story;
}

class NextButtonTest : public ::testing::Test {
 protected:
  // The fake is in the services before IRVManager is created, and the alert is in place before the
  // first press that could need it.
  NextButtonTest() : world(ThreeQuietCuts()) {
    world.runtime->services().reachability = &reachability;
    world.runtime->CreateNode("Reachability").AddComponent<IRVManager>();
    world.Add(kAlert);
    button = world.Add(kNextButton).GetComponent<NextButton>();
    world.Start(false);
  }

  // An action that counts its runs.
  Action Counting(int& runs) {
    // Holds the counter by reference, so the counter must live as long as the action can still be
    // run.
    return MakeAction([&runs] { ++runs; });
  }
  void Enroll(const Action& action) {
    world.bus.dispatchEvent(E::ENROLL_TOUCH_EVENT, nullptr, action);
  }
  void NewCut() { world.bus.dispatchEvent(E::CLEAR_TOUCH_EVENT); }
  size_t NextCuts() const { return world.log.Lines({E::SHOW_NEXT_CUT}).size(); }

  // Declared before the world, because the runtime's services keep a plain pointer to it. Members
  // are destroyed in reverse order, so the checker outlives the world.
  FakeReachability reachability;
  HudWorld world;
  NextButton* button = nullptr;
};

TEST_F(NextButtonTest, TheFirstPressCompletesTheLineTheSecondRunsTheActionsInOrder) {
  std::vector<int> order;
  Enroll(MakeAction([&] { order.push_back(1); }));
  Enroll(MakeAction([&] { order.push_back(2); }));
  EXPECT_TRUE(button->skipAble());
  button->OnTouched();
  EXPECT_EQ(world.log.Lines({E::SKIP_TEXT_BOX}).size(), 1u);
  EXPECT_TRUE(order.empty());
  // The test sends this itself, as a text box would at the end of its line. Without it the next
  // press would not reach the actions.
  world.bus.dispatchEvent(E::FINISH_TEXT_BOX);
  button->OnTouched();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  // Spent until the next cut clears the touch state.
  button->OnTouched();
  EXPECT_EQ(order.size(), 2u);
  NewCut();
  Enroll(MakeAction([&] { order.push_back(3); }));
  world.bus.dispatchEvent(E::FINISH_TEXT_BOX);
  button->OnTouched();
  // Only 3 is added, so the first cut's actions did not survive into the second.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(NextButtonTest, NextIsEnrolledOnceAndAnyOtherActionAsOftenAsAsked) {
  int runs = 0;
  // Kept in a variable, so that the list below can be compared with the very action that was
  // enrolled.
  const Action other = Counting(runs);
  Enroll(Pagination::Next);
  Enroll(other);
  Enroll(Pagination::Next);
  Enroll(other);
  // Enrolling Next again moves it to the end instead of adding a second: Next, other becomes
  // other, Next, and the last call appends other once more. Two entries of Next would skip a cut
  // on one press.
  EXPECT_EQ(NextButton::OnTouchAction, (std::vector<Action>{other, Pagination::Next, other}));
  world.bus.dispatchEvent(E::FINISH_TEXT_BOX);
  button->OnTouched();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(NextCuts(), 1u);
}

TEST_F(NextButtonTest, SpaceAndEnterPressItWhileItShowsAndNothingLiesInFront) {
  int runs = 0;
  Enroll(Counting(runs));
  world.bus.dispatchEvent(E::FINISH_TEXT_BOX);
  world.runtime->input().onKey.Invoke("Escape");
  EXPECT_EQ(runs, 0);
  world.runtime->input().onKey.Invoke("Space");
  EXPECT_EQ(runs, 1);
  NewCut();
  Enroll(Counting(runs));
  world.bus.dispatchEvent(E::FINISH_TEXT_BOX);
  button->node().SetActive(false);
  world.runtime->input().onKey.Invoke("Return");
  EXPECT_EQ(runs, 1);
  button->node().SetActive(true);
  // The Return pressed while the button was hidden was not used up, so the same action still runs
  // now.
  world.runtime->input().onKey.Invoke("Return");
  EXPECT_EQ(runs, 2);
  // A window in front (the menu, the debug panel) takes the key as it would a tap.
  NewCut();
  Enroll(Counting(runs));
  world.bus.dispatchEvent(E::FINISH_TEXT_BOX);
  // Added after the button and stretched like it, so it lies in front. Hiding it again lets the
  // waiting action run, which brings the count to 3.
  Node& window = world.Add(R"({"name": "Menu", "rect": {"stretch": true},
    "components": [{"type": "Image", "alpha": 0.5}]})");
  world.runtime->input().onKey.Invoke("Space");
  EXPECT_EQ(runs, 2);
  window.SetActive(false);
  world.runtime->input().onKey.Invoke("Space");
  EXPECT_EQ(runs, 3);
}

TEST_F(NextButtonTest, WithAnEmptyMeterOnlyNextIsTaken) {
  world.record().suspicionPoint = 0;
  int runs = 0;
  Enroll(Counting(runs));
  Enroll(Pagination::ItemNext);
  Enroll(Pagination::Next);
  // No press is made here: the other actions, ItemNext among them, are turned away when they are
  // enrolled, not when the list is run.
  EXPECT_EQ(NextButton::OnTouchAction, (std::vector<Action>{Pagination::Next}));
}

TEST_F(NextButtonTest, APressDuringATransitionIsIgnoredAndNotUsedUp) {
  int runs = 0;
  Enroll(Counting(runs));
  world.bus.dispatchEvent(E::FINISH_TEXT_BOX);
  Pagination::locked = true;
  button->OnTouched();
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(button->touchAble());
  // Needed for the second half of the test and for the tests that follow, since the lock is shared
  // by the whole process.
  Pagination::locked = false;
  button->OnTouched();
  EXPECT_EQ(runs, 1);
}

TEST_F(NextButtonTest, WithoutAVerifiedConnectionAPressOnlyShowsTheAlert) {
  int runs = 0;
  Enroll(Counting(runs));
  world.bus.dispatchEvent(E::FINISH_TEXT_BOX);
  reachability.status = ReachabilityStatus::Offline;
  button->OnTouched();
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(GameUIManager::Instance()->node().Find("NetworkAlert")->activeSelf());
  // The refused press leaves the button ready, so the same enrolled action runs once the
  // connection is verified again, with no new cut in between.
  EXPECT_TRUE(button->touchAble());
  reachability.status = ReachabilityStatus::NetVerified;
  button->OnTouched();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace cutline::testing
