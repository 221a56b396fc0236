// The suspicion gauge: its width for the saved points, the glide to a new
// value, and the shake and blink of a hit.
#include "investigation/suspicion_ui.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/game_manager.h"
#include "engine/ease.h"
#include "engine/image.h"
#include "engine/layout_library.h"
#include "investigation/investigation_components.h"
#include "platform/seeded_random.h"
#include "scenario_world.h"

namespace cutline::testing {
namespace {

using E = EVENT_TYPE;

// The gauge's rect and image are both the Fill node, while the shake moves its parent Center. The
// width and the shake therefore work on different nodes and cannot disturb each other.
constexpr const char* kGauge = R"({"name": "Meter", "components": [
    {"type": "SuspicionUI", "rect": "Center/Fill", "gaugeImage": "Center/Fill",
     "originalColor": "#e0a050", "center": "Center"}],
  "children": [{"name": "Center", "children": [
    {"name": "Fill", "rect": {"size": [200, 20]}, "components": [{"type": "Image", "color": "#e0a050"}]}]}]})";

// The layout's #e0a050 as fractions: e0 is 224, a0 is 160 and 50 is 80, each over 255.
const Color kOriginal{224 / 255.0f, 160 / 255.0f, 80 / 255.0f, 1.0f};
const Color kWhite{1, 1, 1, 1};

class SuspicionGaugeTest : public ::testing::Test {
 protected:
  // The component types are registered before the layout that names them is instantiated, and the
  // meter exists before Start, so it is part of the session from the beginning.
  SuspicionGaugeTest() : world(StoryContent{}) {
    world.runtime->services().random = &random;
    RegisterInvestigationComponents(world.runtime->components());
    const Prefab& prefab = world.runtime->layouts().AddPrefab("gauge", kGauge);
    meter = &world.runtime->Instantiate(prefab);
    gauge = meter->GetComponent<SuspicionUI>();
    world.Start(false);
  }

  // Sets the points in the record first, because the event carries no value and the gauge has to
  // look it up.
  void SetPoints(int points) {
    world.record().suspicionPoint = points;
    world.bus.dispatchEvent(E::UPDATE_SUSPICION);
  }
  Node& Center() const { return *meter->Find("Center"); }
  Node& Fill() const { return *meter->Find("Center/Fill"); }
  Color Tint() const { return Fill().GetComponent<Image>()->color(); }

  // Declared before the world, which keeps a pointer to it, so it is destroyed after the world.
  // The fixed seed makes the shake offsets the same in each run.
  SeededRandom random{11};
  ScenarioWorld world;
  Node* meter = nullptr;
  SuspicionUI* gauge = nullptr;
};

TEST_F(SuspicionGaugeTest, TheFirstValueIsDrawnAtOnceLaterOnesGlideInHalfASecond) {
  SetPoints(70);
  // The fill is 15 units wide per point: 70 points give 1050 and 110 give 1650. The height keeps
  // the 20 of the layout.
  EXPECT_FLOAT_EQ(Fill().size().x, 1050.0f);
  EXPECT_FLOAT_EQ(Fill().size().y, 20.0f);
  SetPoints(110);
  EXPECT_FLOAT_EQ(Fill().size().x, 1050.0f);
  world.Advance(0.25);
  // Quadratic ease-out: three quarters of the way at half time.
  const float expected = 1050.0f + 600.0f * Evaluate(Ease::OutQuad, 0.5f);
  // The expected width is 1050 + 600 * 0.75 = 1500; the margin of 30 allows for the glide moving
  // in whole frames.
  EXPECT_NEAR(Fill().size().x, expected, 600.0f * 0.05f);
  world.Advance(0.3);
  EXPECT_FLOAT_EQ(Fill().size().x, 1650.0f);
}

TEST_F(SuspicionGaugeTest, AHiddenGaugeTakesItsValueAtOnceAndPointsBelowZeroLeaveItEmpty) {
  SetPoints(100);
  meter->SetActive(false);
  SetPoints(40);
  // No time passes after the change, so 40 * 15 = 600 has to be set directly and not by a glide.
  EXPECT_FLOAT_EQ(Fill().size().x, 600.0f);
  SetPoints(-20);
  // By the same rule -20 points would give a width of -300; the gauge stops at 0.
  EXPECT_FLOAT_EQ(Fill().size().x, 0.0f);
  meter->SetActive(true);
  SetPoints(-50);
  world.Advance(0.55);
  EXPECT_FLOAT_EQ(Fill().size().x, 0.0f);
}

TEST_F(SuspicionGaugeTest, ANewValueTakesOverFromAGlideUnderWay) {
  SetPoints(100);
  SetPoints(50);
  world.Advance(0.2);
  // The glide from 1500 towards 750 is cut off after 0.2 s. The 0.55 s that follow cover the new
  // glide's whole half second, so the width must end at 80 * 15 = 1200 with no pull from the old
  // target.
  SetPoints(80);
  world.Advance(0.55);
  EXPECT_FLOAT_EQ(Fill().size().x, 1200.0f);
}

TEST_F(SuspicionGaugeTest, AHitShakesTheHolderForTenFixedStepsAndBlinksThreeTimes) {
  gauge->OnHit();
  // The first offset is taken at once; each fixed step moves on.
  int moves = 0;
  for (int step = 0; step < SuspicionUI::kShakeSteps; ++step) {
    const Vec2 offset = Center().anchoredPosition();
    EXPECT_LE(std::abs(offset.x), SuspicionUI::kShakeRange);
    EXPECT_LE(std::abs(offset.y), SuspicionUI::kShakeRange);
    if (offset != Vec2{0, 0}) ++moves;
    world.runtime->Frame(0.02);
  }
  // One of the ten offsets may happen to be zero, so nine moves are enough.
  EXPECT_GE(moves, 9);
  EXPECT_EQ(Center().anchoredPosition(), (Vec2{0, 0}));

  // 0.2 s have passed: the second flash.
  EXPECT_EQ(Tint(), kWhite);
  // The checks now fall at 0.3, 0.4, 0.6 and 1.1 s: between flashes, in the third flash, after it,
  // and still at rest.
  world.Advance(0.1);
  EXPECT_EQ(Tint(), kOriginal);
  world.Advance(0.1);
  EXPECT_EQ(Tint(), kWhite);
  world.Advance(0.2);
  EXPECT_EQ(Tint(), kOriginal);
  world.Advance(0.5);
  EXPECT_EQ(Tint(), kOriginal);
}

TEST_F(SuspicionGaugeTest, ASecondHitRunsAlongsideTheFirstAndBothEndAtRest) {
  gauge->OnHit();
  // At 0.15 s the first shake, which lasts 0.2 s, is still running. The second hit must not take
  // the displaced position or the white tint as the state to return to.
  world.Advance(0.15);
  gauge->OnHit();
  EXPECT_EQ(Tint(), kWhite);
  world.Advance(1.0);
  EXPECT_EQ(Tint(), kOriginal);
  EXPECT_EQ(Center().anchoredPosition(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace cutline::testing
