// The stage's input area and touch marks.

#include <gtest/gtest.h>

#include "stage/input_controller.h"
#include "stage/touch_effect_layer.h"
#include "stage_world.h"

namespace cutline {
namespace {

using testing::StageWorld;
using Phase = PointerInput::Phase;

// The whole gesture is queued first and handled in order within a single frame. The log prints
// movement rather than position, so the press at (100, 100) reads (0,0), the step to (120, 100)
// reads (20,0) and the one to (125, 90) reads (5,-10).
TEST(InputArea, PressesAndDragsBecomeCursorEvents) {
  StageWorld world;
  world.Load(R"({"name": "Input", "rect": {"stretch": true},
                 "components": [{"type": "Image", "color": "#00000000"}, {"type": "InputController"}]})");
  world.log.Listen({EVENT_TYPE::CURSOR_DOWN, EVENT_TYPE::CURSOR_MOVE});
  world.screen.Push(PointerInput{Phase::Press, {100, 100}, 0});
  world.screen.Push(PointerInput{Phase::Move, {120, 100}, 0});
  world.screen.Push(PointerInput{Phase::Move, {125, 90}, 0});
  world.screen.Push(PointerInput{Phase::Release, {125, 90}, 0});
  world.Frames(1);
  // The drag begins past the threshold and takes along what it moved before.
  EXPECT_EQ(world.log.Take(), (std::vector<std::string>{"CURSOR_DOWN (0,0)", "CURSOR_MOVE (20,0)",
                                                        "CURSOR_MOVE (5,-10)"}));
}

// A layer with a full pool of marks on a fresh world, with helpers to tap and to collect the marks
// in use.
class TouchMarks : public ::testing::Test {
 protected:
  TouchMarks() {
    world.AddPrefab("Mark", R"({"name": "Mark", "rect": {"size": [40, 40]}})");
    layer = world
                .Load(R"({"name": "Marks", "rect": {"stretch": true},
                           "components": [{"type": "TouchEffectLayer", "effectTemplate": "Mark"}]})")
                .GetComponent<TouchEffectLayer>();
  }
  // Marks in use are the active children, since idle ones stay under the layer but switched off.
  // The result follows child order, which the position checks below rely on.
  std::vector<Node*> Shown() const {
    std::vector<Node*> marks;
    for (const auto& child : layer->node().children()) {
      if (child->name() == "Mark" && child->activeSelf()) marks.push_back(child.get());
    }
    return marks;
  }
  // The finger lifts at once, so a mark has to live on by its own time and not by the touch.
  void Press(Vec2 at, int finger) {
    world.screen.Push(PointerInput{Phase::Press, at, finger});
    world.screen.Push(PointerInput{Phase::Release, at, finger});
  }

  StageWorld world;
  TouchEffectLayer* layer = nullptr;
};

TEST_F(TouchMarks, EveryFingerLeavesAMarkForOneSecond) {
  EXPECT_EQ(layer->idleMarks(), TouchEffectLayer::kPoolSize);
  Press({100, 200}, 1);
  Press({600, 1000}, 2);  // a second finger in the same step
  world.Frames(1);
  std::vector<Node*> shown = Shown();
  ASSERT_EQ(shown.size(), 2u);
  // Positions count from the centre at (320, 568): 100 - 320 = -220 and 200 - 568 = -368.
  EXPECT_EQ(shown[0]->anchoredPosition(), (Vec2{-220, -368}));
  EXPECT_EQ(shown[1]->anchoredPosition(), (Vec2{280, 432}));
  EXPECT_EQ(layer->idleMarks(), TouchEffectLayer::kPoolSize - 2);
  // The mark is still out after 50 frames in total and gone after 52.
  world.Frames(49);
  EXPECT_EQ(Shown().size(), 2u);
  world.Frames(2);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(layer->idleMarks(), TouchEffectLayer::kPoolSize);
}

TEST_F(TouchMarks, ThePoolGrowsWhenMoreMarksAreOutThanItHolds) {
  // The limit is inclusive, so this makes one press more than the pool holds.
  for (int finger = 0; finger <= TouchEffectLayer::kPoolSize; ++finger) Press({320, 568}, finger);
  world.Frames(1);
  EXPECT_EQ(Shown().size(), 101u);
  world.Frames(51);
  // The extra mark joins the pool afterwards instead of being destroyed.
  EXPECT_EQ(layer->idleMarks(), 101);
}

// A width of 1080 pixels maps to 640 layout units, so the right edge lands at 1080 * 640 / 1080 -
// 320 = 320.
TEST(TouchMarksOnAPhone, PixelsAreTurnedIntoLayoutUnits) {
  StageWorld world(Size{1080, 1920});
  world.AddPrefab("Mark", R"({"name": "Mark"})");
  auto* layer = world
                    .Load(R"({"name": "Marks", "rect": {"stretch": true},
                                "components": [{"type": "TouchEffectLayer", "effectTemplate": "Mark"}]})")
                    .GetComponent<TouchEffectLayer>();
  EXPECT_NEAR(layer->unitsPerPixel().x, 640.0f / 1080.0f, 1e-6);
  layer->OnPointerDown({1080, 0});  // the bottom right corner, in pixels
  // Takes the last child to be the mark just placed; no frame has to run first.
  Node* mark = layer->node().children().back().get();
  EXPECT_NEAR(mark->anchoredPosition().x, 320.0f, 1e-3);
  // The canvas height is read from the runtime because it depends on the screen's shape.
  EXPECT_NEAR(mark->anchoredPosition().y, -world.runtime->canvasSize().y / 2, 1e-3);
}

}  // namespace
}  // namespace cutline
