// The exit button: when it shows, where it refuses, and how it goes back
// to the return point.
#include "hud/exit_button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hud_world.h"
#include "scenario/pagination.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using E = EVENT_TYPE;

constexpr const char* kExit = R"({"name": "Exit", "components": [{"type": "ExitButton"}]})";

// Cut 25 of the first chapter and cut 12 of the side chapter lie on other
// backgrounds than their neighbours; cut 26 of the first is the house map.
StoryContent ExitStory() {
  StoryContent story;
  // Chapter index 1 gets no cuts. The others get 40 each, so return cuts 12, 25 and 26 exist and
  // cut 90 does not.
  for (int chapter : {0, 2, 3, 4, 5}) story.Fill(chapter, 40);
  story.chapters[0][25].background = "3";
  story.chapters[0][26].background = "7";
  story.chapters[5][12].background = "3";
  return story;
}

class ExitButtonTest : public ::testing::Test {
 protected:
  // The click sound is put in the folder by hand because HudWorld's own list lacks it. The log and
  // the effects are emptied last, so a test sees only what it causes itself.
  ExitButtonTest() : world(ExitStory()) {
    world.folder.files["sounds/common_btn_2.wav"] = "RIFF";
    button = world.Add(kExit).GetComponent<ExitButton>();
    world.Start(false);
    world.log.Clear();
    world.TakeEffects();
  }

  // Writes straight into the save record, so no event is sent and the button first learns of the
  // place when it is clicked or told to return.
  void Place(int chapterIndex, int cutIndex, int returnIndex) {
    world.record().chapterIndex = chapterIndex;
    world.record().cutIndex = cutIndex;
    world.record().returnIndex = returnIndex;
  }
  void Send(E id, const EventArg& param = EventArg()) {
    world.bus.dispatchEvent(id, nullptr, param);
  }
  // What a click dispatched, once any fade has passed.
  std::vector<std::string> Click() {
    // Clearing first keeps earlier clicks out of the result, so a test can call this repeatedly.
    // The half second lets a jump that waits for a fade reach the log. Only the five listed events
    // are returned; another kind would go unnoticed here.
    world.log.Clear();
    button->OnClick();
    world.Advance(0.5);
    return world.log.Lines({E::SHOW_POPUP, E::SHOW_MOVE_POPUP, E::JUMP_CUT,
                            E::CLEAR_CHARACTER_MODEL, E::CHANGE_ITEM_INDEX});
  }
  bool Shown() const { return button->node().activeSelf(); }

  HudWorld world;
  ExitButton* button = nullptr;
};

// Two conditions meet here. SET_EXIT_BUTTON says whether the background allows leaving, and SHOW
// and HIDE follow the text box. Permission alone does not show the button, it takes a later SHOW;
// withdrawing permission hides it at once and makes the next SHOW fail.
TEST_F(ExitButtonTest, ItShowsOnlyWhereTheBackgroundAllowsLeavingAndNoLineIsUp) {
  EXPECT_FALSE(Shown());
  Send(E::SHOW_EXIT_BUTTON);
  EXPECT_FALSE(Shown());
  Send(E::SET_EXIT_BUTTON, true);
  EXPECT_FALSE(Shown());  // until the text box goes
  Send(E::SHOW_EXIT_BUTTON);
  EXPECT_TRUE(Shown());
  Send(E::HIDE_EXIT_BUTTON);
  EXPECT_FALSE(Shown());
  Send(E::SHOW_EXIT_BUTTON);
  Send(E::SET_EXIT_BUTTON, false);
  EXPECT_FALSE(Shown());
  Send(E::SHOW_EXIT_BUTTON);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(button->IsActivable());
}

TEST_F(ExitButtonTest, EarlyStorySpotsRefuseWithTheirNotice) {
  struct Case {
    int chapter, cut;
    const char* popup;
  };
  // The rows 0:21 and 4:38 are paired with 0:22 and 4:39 below, where the click goes through, so a
  // spot that grows by one cut is noticed.
  const Case cases[] = {{0, 0, "SHOW_POPUP 1"},  {0, 10, "SHOW_POPUP 1"}, {0, 21, "SHOW_POPUP 1"},
                        {2, 7, "SHOW_POPUP 2"},  {3, 0, "SHOW_POPUP 3"},  {3, 11, "SHOW_POPUP 3"},
                        {4, 30, "SHOW_POPUP 4"}, {4, 38, "SHOW_POPUP 4"}};
  for (const Case& c : cases) {
    // A usable return point is set in each row, so the refusal can only come from the spot itself.
    Place(c.chapter, c.cut, 25);
    EXPECT_THAT(Click(), ElementsAre(c.popup)) << c.chapter << ":" << c.cut;
  }
  EXPECT_THAT(world.TakeEffects(), IsEmpty());
  // Just past a spot the return point is followed.
  Place(0, 22, 25);
  EXPECT_THAT(Click(), ElementsAre("SHOW_MOVE_POPUP 25", "CLEAR_CHARACTER_MODEL"));
  Place(4, 39, 25);
  EXPECT_THAT(Click(), ElementsAre("SHOW_MOVE_POPUP 25", "CLEAR_CHARACTER_MODEL"));
}

TEST_F(ExitButtonTest, WithoutAReturnPointAClickDoesNothingAndMakesNoSound) {
  // A returnIndex of 0 means that no return point is set, so cut 0 cannot serve as one.
  Place(0, 30, 0);
  EXPECT_THAT(Click(), IsEmpty());
  EXPECT_THAT(world.TakeEffects(), IsEmpty());
}

// In the first chapter the target's background decides: cut 26 has "7", the map, and is jumped to,
// while cut 25 has "3" and asks. In chapter index 5 the chapter decides: cut 12 also has "3" and
// is still jumped to without a question.
TEST_F(ExitButtonTest, TheMapAndTheSideChapterAreReachedAtOnceOtherCutsAskFirst) {
  Place(0, 30, 26);
  EXPECT_THAT(Click(), ElementsAre("CLEAR_CHARACTER_MODEL", "JUMP_CUT 26"));
  // Contains allows for further sounds on the way of a jump. Asking must make exactly the one
  // click sound.
  EXPECT_THAT(world.TakeEffects(), ::testing::Contains("common_btn_2"));
  Place(0, 30, 25);
  EXPECT_THAT(Click(), ElementsAre("SHOW_MOVE_POPUP 25", "CLEAR_CHARACTER_MODEL"));
  EXPECT_THAT(world.TakeEffects(), ElementsAre("common_btn_2"));
  Place(5, 30, 12);
  EXPECT_THAT(Click(), ElementsAre("CLEAR_CHARACTER_MODEL", "JUMP_CUT 12"));
}

TEST_F(ExitButtonTest, AClickDuringATransitionIsIgnored) {
  Place(0, 30, 26);
  Pagination::locked = true;
  EXPECT_THAT(Click(), IsEmpty());
  // The lock is shared by the whole process, so leaving it set would make later tests ignore their
  // clicks. The check above is an EXPECT, so this line is reached even when it fails.
  Pagination::locked = false;
}

TEST_F(ExitButtonTest, AReturnCutThatDoesNotExistIsReportedWithoutASound) {
  Place(0, 30, 90);
  EXPECT_THAT(Click(), IsEmpty());
  EXPECT_THAT(world.TakeEffects(), IsEmpty());
  // ASSERT, because the next line indexes the list and must not run on an empty one.
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_THAT(world.errors[0], HasSubstr("cut 90 of chapter index 0 does not exist"));
}

TEST_F(ExitButtonTest, ReturnStoresThePointAndMinusOneGoesBackToIt) {
  Place(0, 30, 0);
  Send(E::SET_RETURN, 26);
  EXPECT_EQ(world.record().returnIndex, 26);
  world.log.Clear();
  // The value -1 is a request and is not stored. The jump uses the cut already held in
  // returnIndex, which still reads 26 afterwards and can be used again.
  Send(E::SET_RETURN, -1);
  world.Advance(0.5);
  EXPECT_THAT(world.log.Lines({E::JUMP_CUT, E::CLEAR_CHARACTER_MODEL}),
              ElementsAre("CLEAR_CHARACTER_MODEL", "JUMP_CUT 26"));
  EXPECT_EQ(world.record().returnIndex, 26);
}

// The same missing point that a click passes over in silence is reported as an error when an event
// asks for the return.
TEST_F(ExitButtonTest, GoingBackWithoutAReturnPointIsRefused) {
  Place(0, 30, 0);
  Send(E::SET_RETURN, -1);
  world.Advance(0.5);
  EXPECT_THAT(world.log.Lines({E::JUMP_CUT, E::CLEAR_CHARACTER_MODEL}), IsEmpty());
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_THAT(world.errors[0], HasSubstr("without a return point"));
}

TEST_F(ExitButtonTest, TheFifthChaptersReturnPointsSwapItemsOnTheBackground) {
  struct Case {
    int chapter, before, set;
    std::vector<std::string> swaps;
    int after;
  };
  // Only chapter index 4 swaps, and the pair depends on the point held before. From 12, setting 70
  // swaps and setting 69 does not. When one of 69 and 70 is held and the other arrives, the pair
  // ends in 233 and 70 is the point kept, whichever came last: 70 then 69 leaves 70.
  const Case cases[] = {
      {4, 69, 70, {"CHANGE_ITEM_INDEX [232,233]"}, 70},
      {4, 70, 69, {"CHANGE_ITEM_INDEX [285,233]"}, 70},
      {4, 12, 70, {"CHANGE_ITEM_INDEX [232,285]"}, 70},
      {4, 12, 69, {}, 69},
      {3, 69, 70, {}, 70},
  };
  for (const Case& c : cases) {
    Place(c.chapter, 30, c.before);
    world.log.Clear();
    Send(E::SET_RETURN, c.set);
    EXPECT_EQ(world.log.Lines({E::CHANGE_ITEM_INDEX}), c.swaps) << c.before << "->" << c.set;
    EXPECT_EQ(world.record().returnIndex, c.after) << c.before << "->" << c.set;
  }
}

}  // namespace
}  // namespace cutline::testing
