/*
 * Feeds scripted pointer events into a headless runtime and checks which node gets them and what
 * they turn into: clicks, drags, scrolling or overlaps. Events are queued on ScriptedInput and
 * take effect when a frame is run, so a test pushes first and then calls Frames. The y axis points
 * up from the bottom left corner, which the expected rectangles and drag directions rely on.
 * Overlaps between hit areas do not come from the pointer at all but are tested on fixed steps.
 */
#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/hit_area.h"
#include "engine/image.h"
#include "engine/input_router.h"
#include "engine/pointer_handlers.h"
#include "engine/scroll_rect.h"
#include "engine/vertical_layout_group.h"
#include "engine_test_support.h"
#include "platform/headless/scripted_input.h"

namespace cutline {
namespace {

using Phase = PointerInput::Phase;

// Connects the scripted input to a runtime whose screen has the same size. The input is declared
// before the runtime, so it is destroyed after it and the pointer held in the services stays valid
// for the runtime's whole life.
struct InputFixture : ::testing::Test {
  ScriptedInput input{{640, 1280}};  // a canvas of 640 × 1280
  TestRuntime t;
  InputFixture() {
    t.runtime.services().events = &input;
    t.runtime.SetScreenSize(input.ScreenSize());
  }
  // Anchors and pivot are all zero, so the rectangle is measured from the parent's lower left
  // corner. The Image makes the node a target for raycasts.
  Node& Box(const char* name, Rect rect, Node* parent = nullptr) {
    Node& node = t.runtime.CreateNode(name, parent);
    node.rectTransform() = {{0, 0}, {0, 0}, {0, 0}, {rect.x, rect.y}, {rect.width, rect.height},
                            {1, 1}};
    node.AddComponent<Image>();
    return node;
  }
  void Tap(Vec2 at) {
    input.Push(PointerInput{Phase::Press, at, 0});
    input.Push(PointerInput{Phase::Release, at, 0});
    t.Frames(1);
  }
};

TEST_F(InputFixture, RaycastFindsTheTopmostVisibleTarget) {
  Node& back = Box("Back", {0, 0, 640, 1280});
  Node& front = Box("Front", {0, 0, 100, 100}, &back);
  Node& overlay = Box("Overlay", {0, 0, 50, 50});
  InputRouter& router = t.runtime.input();
  EXPECT_EQ(router.Raycast({10, 10}), &overlay) << "a later root is on top";
  overlay.SetSortingOrder(-1);
  EXPECT_EQ(router.Raycast({10, 10}), &front) << "a lower sorting order goes below";
  front.GetComponent<Image>()->SetRaycastTarget(false);
  EXPECT_EQ(router.Raycast({10, 10}), &back);
  // The group acts on Back with its children, so the pointer falls through to Overlay although
  // that is sorted below them.
  back.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  EXPECT_EQ(router.Raycast({10, 10}), &overlay);
  overlay.SetActive(false);
  EXPECT_EQ(router.Raycast({10, 10}), nullptr);
}

TEST_F(InputFixture, ScrollViewsClipTheirContentForThePointer) {
  Node& view = Box("View", {0, 0, 200, 200});
  // The view's own image is taken out, so a hit can come from the content alone.
  view.GetComponent<Image>()->SetRaycastTarget(false);
  Node& content = Box("Content", {0, 0, 200, 600}, &view);
  view.AddComponent<ScrollRect>().SetContent(&content);
  EXPECT_EQ(t.runtime.input().Raycast({100, 100}), &content);
  // The point lies inside the content, which is 600 high, but above the 200 that the view shows.
  EXPECT_EQ(t.runtime.input().Raycast({100, 400}), nullptr) << "outside the viewport";
}

TEST_F(InputFixture, ClicksBubbleToTheButtonAndADragRulesThemOut) {
  Node& button = Box("Button", {100, 100, 200, 100});
  Box("Label", {10, 10, 50, 20}, &button);
  int clicks = 0;
  button.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
  Tap({120, 115});  // on the label, which has no handler of its own
  EXPECT_EQ(clicks, 1);

  input.Push(PointerInput{Phase::Press, {150, 150}, 0});
  input.Push(PointerInput{Phase::Move, {150, 170}, 0});
  // Released exactly where it was pressed. The 20 units moved in between are what rules the click
  // out, not the final position.
  input.Push(PointerInput{Phase::Release, {150, 150}, 0});
  t.Frames(1);
  EXPECT_EQ(clicks, 1) << "a press that became a drag does not click";

  input.Push(PointerInput{Phase::Press, {150, 150}, 0});
  input.Push(PointerInput{Phase::Release, {500, 500}, 0});
  t.Frames(1);
  EXPECT_EQ(clicks, 1) << "released elsewhere";
  button.GetComponent<Button>()->SetInteractable(false);
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputFixture, ScrollViewsDragWithinTheirContentAndReportTheirPosition) {
  Node& view = Box("View", {0, 0, 200, 200});
  Node& content = t.runtime.CreateNode("Content", &view);
  // Anchored along the view's top edge with the pivot at its own top, so the content grows
  // downwards as rows are added. Its height is left to the layout group.
  content.rectTransform() = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}, {1, 1}};
  auto& column = content.AddComponent<VerticalLayoutGroup>();
  column.SetSpacing(10);
  column.SetFitHeight(true);
  for (int i = 0; i < 6; ++i) Box("Row", {0, 0, 200, 90}, &content);
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.SetContent(&content);
  std::vector<float> heard;
  scroll.onValueChanged.AddListener([&](Vec2 p) { heard.push_back(p.y); });
  t.Frames(1);
  EXPECT_EQ(content.size().y, 590.0f) << "six rows of 90 and five gaps of 10";
  // The content's top is at 200, so the first row spans 110 to 200, and after the gap of 10 the
  // second spans 10 to 100.
  EXPECT_EQ(content.child(1)->worldRect(), (Rect{0, 10, 200, 90}))
      << "the second row, under the first";
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);

  input.Push(PointerInput{Phase::Press, {100, 100}, 0});
  // The content is 590 high in a view of 200, which leaves 390 to scroll. Position 1 is the top
  // and 0 the bottom, so half the way gives 0.5.
  input.Push(PointerInput{Phase::Move, {100, 295}, 0});  // up by 195 of the 390 it can go
  t.Frames(1);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.5f);
  input.Push(PointerInput{Phase::Move, {100, 2000}, 0});
  input.Push(PointerInput{Phase::Release, {100, 2000}, 0});
  t.Frames(1);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.0f) << "no further than the bottom";
  scroll.SetVerticalNormalizedPosition(1.0f);
  EXPECT_EQ(content.worldRect().yMax(), 200.0f);
  // Setting the position from code is reported like a drag, while the first layout and the release
  // add no entry.
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.0f, 1.0f}));
}

class Pad : public Behaviour, public PointerDownHandler, public DragHandler, public EndDragHandler {
 public:
  std::vector<std::string> log;
  void OnPointerDown(const PointerEventData& e) override {
    log.push_back("down " + Where(e.position));
  }
  void OnDrag(const PointerEventData& e) override { log.push_back("drag " + Where(e.delta)); }
  void OnEndDrag(const PointerEventData& e) override { log.push_back("end " + Where(e.position)); }

 private:
  // Cuts the coordinates to whole numbers, which keeps the log lines easy to compare.
  static std::string Where(Vec2 p) {
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
  }
};

TEST_F(InputFixture, DragsStartPastTheThresholdAndCarryTheirMovement) {
  Node& area = Box("Area", {0, 0, 640, 1280});
  auto& pad = area.AddComponent<Pad>();
  input.Push(PointerInput{Phase::Press, {100, 100}, 0});
  input.Push(PointerInput{Phase::Move, {103, 100}, 0});  // under the threshold
  input.Push(PointerInput{Phase::Move, {112, 100}, 0});
  input.Push(PointerInput{Phase::Move, {130, 90}, 0});
  input.Push(PointerInput{Phase::Release, {130, 90}, 0});
  t.Frames(1);
  // The first drag reports 12, the whole way from the press at 100 to 112, so the 3 units held
  // back under the threshold are not lost. The next one reports the step from there: 130 - 112 =
  // 18 and 90 - 100 = -10.
  EXPECT_EQ(pad.log,
            (std::vector<std::string>{"down 100,100", "drag 12,0", "drag 18,-10", "end 130,90"}));
}

// Logs an overlap from its own side, self first. With a watcher on both areas, one meeting gives
// two lines.
class Watcher : public Behaviour, public OverlapHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void OnOverlapBegin(HitArea& self, HitArea& other) override {
    log->push_back("begin " + self.node().name() + "/" + other.node().name());
  }
  void OnOverlapEnd(HitArea& self, HitArea& other) override {
    log->push_back("end " + self.node().name() + "/" + other.node().name());
  }
};

TEST_F(InputFixture, OverlapsBeginAndEndOnFixedStepsInADefinedOrder) {
  std::vector<std::string> log;
  auto area = [&](const char* name, Rect rect, bool sensor) -> Node& {
    Node& node = Box(name, rect);
    node.AddComponent<HitArea>().SetSensor(sensor);
    // The log pointer has no check for null, so it is set here, before a frame can report an
    // overlap.
    node.AddComponent<Watcher>().log = &log;
    return node;
  };
  Node& cursor = area("Cursor", {0, 0, 20, 20}, true);
  area("Lamp", {10, 10, 50, 50}, false);
  Node& vase = area("Vase", {15, 0, 50, 50}, false);
  t.Frames(1);
  EXPECT_TRUE(log.empty()) << "tested on fixed steps only";
  t.Frames(1);
  // Lamp and Vase overlap as well, but neither is a sensor, so no line names that pair.
  EXPECT_EQ(log, (std::vector<std::string>{"begin Cursor/Lamp", "begin Lamp/Cursor",
                                           "begin Cursor/Vase", "begin Vase/Cursor"}));
  log.clear();
  // Cursor and Vase move together and still overlap at their new places, so just the pair with
  // Lamp ends. Two frames are run so that a fixed step falls among them.
  cursor.SetAnchoredPosition({100, 100});
  vase.SetAnchoredPosition({90, 90});
  t.Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"end Cursor/Lamp", "end Lamp/Cursor"}));
  log.clear();
  vase.SetActive(false);
  // No frame is run between hiding and this check, so the end must be reported from within
  // SetActive.
  EXPECT_EQ(log, (std::vector<std::string>{"end Cursor/Vase", "end Vase/Cursor"}))
      << "hiding ends at once";
}

}  // namespace
}  // namespace cutline
