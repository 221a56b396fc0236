// The story's effects, the camera shake, the overlays and the safe area.

#include <gtest/gtest.h>

#include <set>

#include "engine/rect_transform.h"
#include "stage/camera_controller.h"
#include "stage/safe_area.h"
#include "stage_world.h"

namespace cutline {
namespace {

using testing::StageWorld;

// Dispatches with a null sender, as the effects tested here are driven by the event and its
// parameter alone.
void Send(EVENT_TYPE id, const EventArg& param = EventArg()) {
  EventManager::getInstance().dispatchEvent(id, nullptr, param);
}

// The event's number is an index into effectTemplateList: 0 makes a Shadow, and 2 is one past the
// end of the two templates.
TEST(Effects, AnEffectIsMadeUnderTheHostAndRemovesItselfAfterItsTime) {
  StageWorld world;
  world.AddPrefab("Shadow",
                  R"({"name": "Shadow", "components": [{"type": "Effect", "timer": 0.5}]})");
  world.AddPrefab("Sparks",
                  R"({"name": "Sparks", "components": [{"type": "Effect", "timer": 2}]})");
  Node& host = world.Load(R"({"name": "Effects", "components":
                              [{"type": "EffectUI", "effectTemplateList": ["Shadow", "Sparks"]}]})");
  Send(EVENT_TYPE::CREATE_EFFECT, 0);
  world.Frames(1);
  ASSERT_NE(host.FindChild("Shadow"), nullptr);
  EXPECT_EQ(host.FindChild("Shadow")->localPosition(), (Vec2{0, 0}));
  // Together with the frame above this outlasts the timer of 0.5 seconds.
  world.Frames(25);
  EXPECT_EQ(host.FindChild("Shadow"), nullptr);

  // Drops earlier messages so that the single error expected below can come only from the bad
  // index.
  world.TakeErrors();
  Send(EVENT_TYPE::CREATE_EFFECT, 2);
  EXPECT_EQ(host.childCount(), 0u);
  auto errors = world.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("effect 2 has no template (2 templates)"), std::string::npos);
}

TEST(CameraShake, SixRandomOffsetsOnSixFixedStepsThenBackToTheOrigin) {
  StageWorld world;
  Node& view = world.Load(R"({"name": "View", "rect": {"position": [10, 20]},
                              "components": [{"type": "CameraController", "worldUnit": 100}]})");
  Send(EVENT_TYPE::SHAKE_CAM);
  std::set<std::pair<float, float>> offsets;
  // The position is read before the frame runs, so the first offset must already be in place when
  // the event returns and the sixth frame must restore the origin.
  for (int step = 0; step < 6; ++step) {
    const Vec2 at = view.anchoredPosition();
    // 0.1 world units times the worldUnit of 100 gives the limit of 10.
    EXPECT_LE(std::abs(at.x - 10), 10.0f);  // 0.1 world units
    EXPECT_LE(std::abs(at.y - 20), 10.0f);
    offsets.insert({at.x, at.y});
    world.Frames(1);
  }
  // A repeated offset would make the set smaller than six.
  EXPECT_EQ(offsets.size(), 6u);
  EXPECT_EQ(view.anchoredPosition(), (Vec2{10, 20}));
  // A second shake during the first runs alongside it; both end at the origin.
  Send(EVENT_TYPE::SHAKE_CAM);
  world.Frames(3);
  // Starts while the view is displaced. The end position must be the true origin, not the place
  // where this shake found the view.
  Send(EVENT_TYPE::SHAKE_CAM);
  world.Frames(6);
  EXPECT_EQ(view.anchoredPosition(), (Vec2{10, 20}));
}

TEST(Overlays, TheTintIsHiddenUntilTheStoryShowsIt) {
  StageWorld world;
  Node& tint = world.Load(R"({"name": "Tint", "components": [{"type": "BackgroundTint"}]})");
  EXPECT_FALSE(tint.activeSelf());
  // The node is inactive at this point, so its listener has to keep working while it is hidden.
  Send(EVENT_TYPE::SHOW_TINT_BACKGROUND);
  EXPECT_TRUE(tint.activeSelf());
  Send(EVENT_TYPE::HIDE_TINT_BACKGROUND);
  EXPECT_FALSE(tint.activeSelf());
}

TEST(SafeAreaFit, TheVerticalAnchorsFollowTheSafeArea) {
  RectTransform rt;
  rt.anchorMin = {0.1f, 0.0f};
  rt.anchorMax = {0.9f, 1.0f};
  // The lower edge is 117 / 2340 = 0.05 and the upper one (117 + 2106) / 2340 = 0.95. The
  // horizontal anchors keep their authored values.
  SafeArea::ApplySafeAreaPosition(rt, Rect{0, 117, 1080, 2106}, 2340);
  EXPECT_FLOAT_EQ(rt.anchorMin.y, 0.05f);
  EXPECT_FLOAT_EQ(rt.anchorMax.y, 0.95f);
  EXPECT_FLOAT_EQ(rt.anchorMin.x, 0.1f);
  EXPECT_FLOAT_EQ(rt.anchorMax.x, 0.9f);

  StageWorld world;  // a desktop window: the whole window is safe
  Node& bar = world.Load(R"({"name": "Bar", "rect": {"anchorMin": [0, 0.2], "anchorMax": [1, 0.4]},
                             "components": [{"type": "SafeAreaRect"}]})");
  // The authored 0.2 and 0.4 are replaced, not scaled.
  EXPECT_EQ(bar.rectTransform().anchorMin, (Vec2{0, 0}));
  EXPECT_EQ(bar.rectTransform().anchorMax, (Vec2{1, 1}));
}

}  // namespace
}  // namespace cutline
