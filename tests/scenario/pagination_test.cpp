/*
 * Runs the navigation actions in a session without screens and checks which events they send,
 * whether a move fades, and the lock. The story's background changes between cuts 0 and 1 but not
 * between 1 and 2, so each kind of move is at hand. Tests place themselves with MoveTo, which
 * empties the log, then run an action and read the log with Take.
 */
#include "scenario/pagination.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "scenario_world.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using E = EVENT_TYPE;

// Cut 0 on background 1, cuts 1 and 2 behind a door (background 6).
StoryContent DoorStory() {
  StoryContent story;
  story.chapters[0] = {{.background = "1", .text = "Outside."},
                       {.background = "6", .text = "Inside."},
                       {.background = "6", .text = "Still inside."}};
  return story;
}

class Navigation : public ::testing::Test {
 protected:
  Navigation() : world(DoorStory()) {
    world.Start();
    world.log.Clear();
  }

  void MoveTo(int cutIndex) {
    // Sends the jump event itself rather than running a Pagination action, so reaching a cut does
    // not depend on the code under test.
    world.bus.dispatchEvent(E::JUMP_CUT, nullptr, cutIndex);
    world.log.Clear();
  }

  ScenarioWorld world;
};

// Both actions run from a cut where a fresh decision would differ: the one made on background 1
// runs from cut 1, the one made on background 6 from cut 0.
TEST_F(Navigation, AJumpKeepsTheFadeDecidedWhenItWasMade) {
  Action fading = Pagination::Jump(2);  // from background 1
  MoveTo(1);
  Action direct = Pagination::Jump("2");  // from background 6
  MoveTo(0);
  (*direct)();
  EXPECT_EQ(world.log.Take().front(), "JUMP_CUT 2");
  EXPECT_FALSE(Pagination::locked);

  MoveTo(1);
  (*fading)();
  EXPECT_THAT(world.log.Take(), ElementsAre("FADE_OUT"));
  EXPECT_TRUE(Pagination::locked);
  // The fade sends no jump at once; 0.4 seconds is 24 frames, by which the cut must have changed.
  world.Advance(0.4);
  EXPECT_EQ(world.game().GetCurrentCutIndex(), 2);
}

TEST_F(Navigation, NextDecidesWhenItRuns) {
  MoveTo(1);
  (*Pagination::Next)();  // 1 to 2: the same background
  EXPECT_EQ(world.log.Take().front(), "SHOW_NEXT_CUT");
  MoveTo(0);
  (*Pagination::Next)();  // 0 to 1: through the door
  EXPECT_THAT(world.log.Take(), ElementsAre("FADE_OUT"));
  EXPECT_THAT(world.TakeEffects(), ElementsAre("exit_door"));
}

TEST_F(Navigation, SharedActionsSendWithoutSenderInTheirOrder) {
  (*Pagination::Stop)();
  (*Pagination::Skip)();
  (*Pagination::Refresh)();
  (*Pagination::ItemNext)();
  (*Pagination::Idle)();
  (*Pagination::Jumped)();
  EXPECT_THAT(world.log.Take(),
              ElementsAre("HIDE_CHARACTER_MODEL", "HIDE_TEXT_BOX", "HIDE_PHOTO", "HIDE_SKIP",
                          "SKIP_TEXT_BOX", "REFRESH", "SHOW_ITEM_NEXT"));
  EXPECT_NE(Pagination::Idle, Pagination::Jumped);
}

// Keeps the list a SHOW_SELECT carries.
struct SelectProbe {
  void OnShowSelect(EVENT_TYPE, Object* sender, const EventArg& param) {
    list = param.AsList();
    hadSender = sender != nullptr;
  }
  IntList list;
  // Starts true so that an event that never arrives fails the test.
  bool hadSender = true;
};

TEST_F(Navigation, SelectHandsOnTheVeryList) {
  SelectProbe probe;
  world.bus.on(E::SHOW_SELECT, onEvent::Bind<&SelectProbe::OnShowSelect>(&probe));
  IntList choices = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 3, 5});
  (*Pagination::Select(choices))();
  world.bus.off(E::SHOW_SELECT, onEvent::Bind<&SelectProbe::OnShowSelect>(&probe));
  // Compares the shared pointers, so an equal copy of the list would fail.
  EXPECT_EQ(probe.list, choices);
  EXPECT_FALSE(probe.hadSender);
}

TEST(Pagination, TheChoiceOfACutIsItsTapAction) {
  StoryContent story;
  story.chapters[0] = {{.text = "Which?", .select = "1,1,2"}, {.text = "One."}, {.text = "Two."}};
  ScenarioWorld choice(story);
  choice.Start();
  choice.log.Clear();
  choice.Tap();
  EXPECT_THAT(choice.log.Take(), ElementsAre("SHOW_SELECT [1,1,2]"));
}

}  // namespace
}  // namespace cutline::testing
