// The top bar: the hint banner with its marquee, and the rules of the
// suspicion meter (points, the game-over jump, where the meter shows).
#include "hud/top_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "content/chapter.h"
#include "engine/animator.h"
#include "engine/text.h"
#include "hud_world.h"
#include "investigation/investigation_components.h"
#include "platform/seeded_random.h"
#include "scenario/pagination.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using E = EVENT_TYPE;

// The fill is 1500 units wide, which stands for 100 points, so the gauge tests expect 15 units a
// point. The paths in the component fields are relative to the bar, and the tests reach the same
// nodes through At().
constexpr const char* kTopBar = R"({"name": "TopBar", "components": [
    {"type": "TopUI", "hintAnimator": "Hint", "hintBody": "Hint/Strip/Label", "hintDivBox": "Hint/Strip",
     "suspicionUI": "Meter", "hpBar": "Meter", "bottomUI": "Buttons"}],
  "children": [
    {"name": "Buttons"},
    {"name": "Meter", "components": [{"type": "SuspicionUI", "rect": "Center/Fill",
       "gaugeImage": "Center/Fill", "originalColor": "#e0a050", "center": "Center"}],
     "children": [{"name": "Center", "children": [
       {"name": "Fill", "rect": {"size": [1500, 20]}, "components": [{"type": "Image"}]}]}]},
    {"name": "Hint", "components": [{"type": "Animator", "default": "Idle",
       "parameters": {"triggers": ["OnShow"]},
       "states": [{"name": "Idle"}, {"name": "Show", "clip": {"length": 0.3}}],
       "transitions": [{"from": "any", "to": "Show", "trigger": "OnShow"}]}],
     "children": [{"name": "Strip", "rect": {"size": [300, 40]}, "components": [{"type": "HintDivBox"}],
       "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]}]})";

// Enough cuts for every chapter's meter passage and game-over cut; the side
// chapter has a cut on each of its two special backgrounds.
StoryContent MeterStory() {
  // The counts must reach past the cuts the tests jump to: 252 in chapter index 2, and 274, 282
  // and 290 in chapter index 5. A jump to a cut that does not exist is refused.
  StoryContent story;
  story.Fill(0, 210);
  story.Fill(1, 220);
  story.Fill(2, 260);
  story.Fill(5, 300);
  story.chapters[5][100].background = "35";
  story.chapters[5][101].background = "27";
  return story;
}

class TopBarTest : public ::testing::Test {
 protected:
  // The story is a parameter so that a derived fixture can run the same bar over other content.
  explicit TopBarTest(StoryContent story = MeterStory())
      : world(story, {{"UI_TOP_NOTICE_SLIDE_3", "Search the sofa.", "소파를 살펴보자."}}) {
    // The component types must be registered before kTopBar is added, since its JSON names them.
    RegisterSuspicionComponents(world.runtime->components());
    world.runtime->services().random = &random;
    root = &world.Add(kTopBar);
    world.Start(false);
    // Drops what the start itself dispatched, so that a test sees its own events alone.
    world.log.Clear();
  }

  // Writes the record directly and dispatches nothing, so the bar does not react until BuildCut or
  // Point follows.
  void Place(int chapterIndex, int cutIndex, int points) {
    world.record().chapterIndex = chapterIndex;
    world.record().cutIndex = cutIndex;
    world.record().suspicionPoint = points;
  }
  // The cut passed along is a blank one; the chapter, cut number and points that decide the
  // outcome come from the record.
  void BuildCut(int cutIndex) {
    world.record().cutIndex = cutIndex;
    world.bus.dispatchEvent(E::BUILD_CURRENT_CUT, nullptr, std::make_shared<Cut>());
  }
  void Point(int change) { world.bus.dispatchEvent(E::SET_POINT, nullptr, EventArg(change)); }
  Node& At(std::string_view path) const { return *root->Find(path); }
  float FillWidth() const { return At("Meter/Center/Fill").size().x; }
  std::vector<std::string> Jumps() const { return world.log.Lines({E::JUMP_CUT}); }

  // Declared before the world, so it is destroyed after it: the runtime's services keep a pointer
  // to this generator.
  SeededRandom random{7};
  HudWorld world;
  Node* root = nullptr;
};

// ---- hint banner ----

TEST_F(TopBarTest, AHintShowsItsKeyedTextAndHidingEmptiesAndRewindsTheStrip) {
  EXPECT_FALSE(At("Hint").activeSelf());
  // The argument is the ending of a text key: "3" leads to the row UI_TOP_NOTICE_SLIDE_3.
  world.bus.dispatchEvent(E::SHOW_HINT, nullptr, EventArg("3"));
  EXPECT_TRUE(At("Hint").activeSelf());
  EXPECT_TRUE(At("Hint/Strip").activeSelf());
  EXPECT_EQ(At("Hint").GetComponent<Animator>()->currentState(), "Show");
  EXPECT_EQ(At("Hint/Strip/Label").GetComponent<Text>()->text(), "Search the sofa.");

  // Lets the strip creep away from its start, as the rewind checked below would otherwise prove
  // nothing.
  world.Frames(30);
  EXPECT_LT(At("Hint/Strip").anchoredPosition().x, 0.0f);
  world.bus.dispatchEvent(E::HIDE_HINT);
  EXPECT_FALSE(At("Hint").activeSelf());
  EXPECT_FALSE(At("Hint/Strip").activeSelf());
  EXPECT_EQ(At("Hint/Strip").anchoredPosition(), (Vec2{0, 0}));
  EXPECT_EQ(At("Hint/Strip/Label").GetComponent<Text>()->text(), "");
}

TEST_F(TopBarTest, AHintWithoutAKeyIsRefusedWithoutShowingTheBanner) {
  // The number 3 instead of the string "3": the event takes its key as text and does not convert.
  world.bus.dispatchEvent(E::SHOW_HINT, nullptr, EventArg(3));
  EXPECT_FALSE(At("Hint").activeSelf());
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_THAT(world.errors[0], ::testing::HasSubstr("SHOW_HINT"));
}

TEST_F(TopBarTest, TheStripCreepsOneUnitPerFixedStepAndStartsOverOnceItHasLeftTheScreen) {
  world.bus.dispatchEvent(E::SHOW_HINT, nullptr, EventArg("1"));
  world.runtime->Frame(0.02);  // the strip's first step also starts it
  Node& strip = At("Hint/Strip");
  // Measured after the first step, so the comparison does not depend on how far the starting step
  // moved the strip.
  const float first = strip.anchoredPosition().x;
  world.runtime->Frame(0.02);
  EXPECT_FLOAT_EQ(strip.anchoredPosition().x, first - 1.0f);
  // 300 units wide: it runs to -940 and comes back on the step after.
  while (strip.anchoredPosition().x > -940.0f) world.runtime->Frame(0.02);
  EXPECT_FLOAT_EQ(strip.anchoredPosition().x, -940.0f);
  world.runtime->Frame(0.02);
  EXPECT_EQ(strip.anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(TopBarTest, OnANotchedScreenTheBarSitsSixtyUnitsLower) {
  const Vec2 plain = root->anchoredPosition();
  root->GetComponent<TopUI>()->PlaceOnScreen(false);
  EXPECT_EQ(root->anchoredPosition(), plain);
  root->GetComponent<TopUI>()->PlaceOnScreen(true);
  EXPECT_EQ(root->anchoredPosition(), (Vec2{0, -60}));
}

// ---- where the meter shows ----

TEST_F(TopBarTest, TheMeterTakesTheButtonsPlaceInsideEachChaptersPassage) {
  struct Case {
    int chapter, cut, points;
    bool meter, buttons;
  };
  // The last cut of a passage still belongs to it: 206 shows the meter in chapter index 0 and 207
  // does not. All cases have 100 points, which keeps the rule for an empty meter out of this
  // table.
  const Case cases[] = {
      {0, 193, 100, true, false},
      {0, 206, 100, true, false},
      {0, 207, 100, false, true},
      {1, 94, 100, false, true},
      {1, 95, 100, true, false},
      {1, 177, 100, true, false},
      {1, 178, 100, false, true},
      {4, 265, 100, true, false},
      {4, 362, 100, true, false},
      // The side chapter shows its buttons beside the meter.
      {5, 0, 100, true, true},
      {5, 269, 100, true, true},
      {5, 270, 100, false, true},
  };
  for (const Case& c : cases) {
    // The opposite of the ordinary bar, except that the buttons are up
    // when a meter passage begins.
    At("Meter").SetActive(!c.meter);
    At("Buttons").SetActive(c.meter);
    Place(c.chapter, c.cut, c.points);
    BuildCut(c.cut);
    EXPECT_EQ(At("Meter").activeSelf(), c.meter) << c.chapter << ":" << c.cut;
    EXPECT_EQ(At("Buttons").activeSelf(), c.buttons) << c.chapter << ":" << c.cut;
  }
  EXPECT_THAT(world.errors, IsEmpty());
}

TEST_F(TopBarTest, OnTheGameOverPassageAnEmptyMeterKeepsTheBarAsItIs) {
  At("Meter").SetActive(true);
  At("Buttons").SetActive(false);
  // In chapter index 1 the game-over passage begins at cut 217. With 0 points the bar is left
  // alone there, whatever it shows.
  Place(1, 217, 0);
  BuildCut(217);
  EXPECT_TRUE(At("Meter").activeSelf());
  EXPECT_FALSE(At("Buttons").activeSelf());
  // Points left, or before the passage: the ordinary bar again.
  Place(1, 217, 40);
  BuildCut(217);
  EXPECT_FALSE(At("Meter").activeSelf());
  Place(1, 216, 0);
  // Raised again because the build before has just lowered it; otherwise the check below would
  // pass without any work done.
  At("Meter").SetActive(true);
  BuildCut(216);
  EXPECT_FALSE(At("Meter").activeSelf());
  EXPECT_TRUE(At("Buttons").activeSelf());
}

TEST_F(TopBarTest, TheMeterLowersTheHintBanner) {
  world.bus.dispatchEvent(E::SHOW_HINT, nullptr, EventArg("1"));
  Place(0, 193, 100);
  BuildCut(193);
  EXPECT_FALSE(At("Hint").activeSelf());
  EXPECT_EQ(At("Hint/Strip/Label").GetComponent<Text>()->text(), "");
}

TEST_F(TopBarTest, EveryCutRefreshesTheGaugeAndAnArgumentThatIsNoCutStopsThere) {
  Place(1, 95, 100);
  // A number in place of a cut. The refresh is sent before the argument is examined, so it still
  // goes out, while the meter stays down although cut 95 lies inside the passage.
  world.bus.dispatchEvent(E::BUILD_CURRENT_CUT, nullptr, EventArg(95));
  EXPECT_THAT(world.log.Lines({E::UPDATE_SUSPICION}), ElementsAre("UPDATE_SUSPICION"));
  EXPECT_FALSE(At("Meter").activeSelf());
}

// ---- points ----

TEST_F(TopBarTest, AWrongAnswerInTheFirstChapterCostsItsPointsWithShakeAndTheGaugeGlides) {
  Place(0, 195, 100);
  BuildCut(195);
  world.Frames(1);
  // Building the cut sends UPDATE_SUSPICION too; without this the list below would hold it twice.
  world.log.Clear();
  Point(-30);
  EXPECT_EQ(world.record().suspicionPoint, 70);
  EXPECT_THAT(world.log.Lines({E::SHAKE_CAM, E::UPDATE_SUSPICION, E::JUMP_CUT}),
              ElementsAre("SHAKE_CAM", "UPDATE_SUSPICION"));
  world.Advance(0.55);
  // 100 - 30 = 70 points, and 70 x 15 = 1050 units. The width is read after the glide has had time
  // to finish.
  EXPECT_FLOAT_EQ(FillWidth(), 1050.0f);
}

TEST_F(TopBarTest, ARightAnswerAddsWithoutShakeAndTheGaugeHasNoUpperLimit) {
  Place(0, 195, 100);
  BuildCut(195);
  world.log.Clear();
  Point(10);
  EXPECT_EQ(world.record().suspicionPoint, 110);
  EXPECT_THAT(world.log.Lines({E::SHAKE_CAM}), IsEmpty());
  world.Advance(0.55);
  // 110 x 15 = 1650 units, wider than the 1500 the fill starts with.
  EXPECT_FLOAT_EQ(FillWidth(), 1650.0f);
}

TEST_F(TopBarTest, AfterTheFirstChapterAnyPointEmptiesTheMeterAndJumpsToTheGameOverPassage) {
  // The sign decides only about the shake. A gain of 10 ends at 0 points just as a loss of 10
  // does.
  const std::pair<int, bool> changes[] = {{-10, true}, {10, false}};
  for (const auto& [change, shakes] : changes) {
    Place(2, 150, 100);
    world.log.Clear();
    Point(change);
    EXPECT_EQ(world.record().suspicionPoint, 0) << change;
    EXPECT_EQ(world.log.Lines({E::SHAKE_CAM}).size(), shakes ? 1u : 0u) << change;
    // The taps the cut enrolled go first, then the story jumps.
    EXPECT_THAT(world.log.Lines({E::CLEAR_TOUCH_EVENT, E::JUMP_CUT}),
                ElementsAre("CLEAR_TOUCH_EVENT", "JUMP_CUT 252"));
  }
}

TEST_F(TopBarTest, PointsAreNotClampedBelowZero) {
  Place(0, 200, 10);
  Point(-20);
  EXPECT_EQ(world.record().suspicionPoint, -10);
  // 10 - 20 = -10 is stored as it is, and falling below zero in the first chapter sends the story
  // back to cut 0.
  EXPECT_THAT(Jumps(), ElementsAre("JUMP_CUT 0"));
  // Only what the points can hold bounds them.
  Place(0, 200, std::numeric_limits<int32_t>::max() - 5);
  Point(10);
  // Five below the largest value, a gain of 10 would overflow; the sum stops at the limit instead.
  EXPECT_EQ(world.record().suspicionPoint, std::numeric_limits<int32_t>::max());
}

TEST_F(TopBarTest, TheSideChaptersGameOverPassageDependsOnTheBackground) {
  // Cuts 100 and 101 carry the backgrounds "35" and "27" from MeterStory, and cut 50 neither of
  // them. No cut is built here, so the background has to be found from the chapter and cut in the
  // record.
  const std::pair<int, const char*> cases[] = {
      {100, "JUMP_CUT 282"}, {101, "JUMP_CUT 290"}, {50, "JUMP_CUT 274"}};
  for (const auto& [cut, jump] : cases) {
    Place(5, cut, 100);
    world.log.Clear();
    Point(-5);
    // A change of background fades first.
    world.Advance(0.5);
    EXPECT_THAT(Jumps(), ElementsAre(jump)) << cut;
  }
}

TEST_F(TopBarTest, AChapterWithoutTablesChangesNothingAndSaysWhy) {
  Place(6, 10, 100);
  // The missing table is noticed before the points are touched, so they stay at 100 and no jump is
  // sent.
  Point(-10);
  EXPECT_EQ(world.record().suspicionPoint, 100);
  EXPECT_THAT(Jumps(), IsEmpty());
  BuildCut(10);
  // One error for each request, in the order of the calls: first the point, then the cut.
  ASSERT_EQ(world.errors.size(), 2u);
  EXPECT_THAT(world.errors[0], ::testing::HasSubstr("chapter index 6 has no game-over cut"));
  EXPECT_THAT(world.errors[1], ::testing::HasSubstr("chapter index 6 has no meter start"));
}

class TopBarWithoutPassagesTest : public TopBarTest {
 protected:
  // Chapter index 3 has no cut 252 to end on.
  static StoryContent ShortStory() {
    // Static because it runs to make the base class's argument, before any part of the fixture
    // exists.
    StoryContent story;
    story.Fill(3, 20);
    return story;
  }
  TopBarWithoutPassagesTest() : TopBarTest(ShortStory()) {}
};

TEST_F(TopBarWithoutPassagesTest, AGameOverPassageThatDoesNotExistLeavesTheMeterAsItWas) {
  Place(3, 10, 100);
  // The target is checked first. With only 20 cuts there is nowhere to jump, so none of the usual
  // effects may happen: no shake, no clearing of taps, no refresh.
  Point(-10);
  EXPECT_EQ(world.record().suspicionPoint, 100);
  EXPECT_THAT(world.log.Lines({E::SHAKE_CAM, E::CLEAR_TOUCH_EVENT, E::UPDATE_SUSPICION}),
              IsEmpty());
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_THAT(world.errors[0], ::testing::HasSubstr("SET_POINT"));
}

}  // namespace
}  // namespace cutline::testing
