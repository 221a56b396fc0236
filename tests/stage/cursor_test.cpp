// The search cursor: its movement in screen pixels, its limits, when it is
// out of view, and which spot a press on it touches.

#include "stage/cursor.h"

#include <gtest/gtest.h>

#include "content/item.h"
#include "engine/image.h"
#include "handed_items.h"
#include "hud/text_box_content.h"
#include "stage/background_builder.h"
#include "stage/item_avatar.h"
#include "stage_world.h"

namespace cutline {
namespace {

using testing::BackgroundJson;
using testing::HandedItems;
using testing::SpotJson;
using testing::StageJson;
using testing::StageWorld;

constexpr const char* kCursorJson = R"({"name": "Cursor", "rect": {"size": [20, 20]},
  "components": [{"type": "Image", "picture": "cursor"}, {"type": "HitArea", "sensor": true},
                 {"type": "Cursor", "cursorSprite": ["cursor", "cursor_on"]}]})";

void Send(EVENT_TYPE id, const EventArg& param = EventArg()) {
  EventManager::getInstance().dispatchEvent(id, nullptr, param);
}

class SearchCursor : public ::testing::Test {
 protected:
  explicit SearchCursor(Size screen = {640, 1136}) : world(screen) {
    world.folder.pictures = {{"cursor", {20, 20}}, {"cursor_on", {20, 20}}};
    cursor = world.Load(kCursorJson).GetComponent<Cursor>();
  }
  // A drag of `pixels` screen pixels, as the input area reports it.
  void Move(Vec2 pixels) {
    const float units = 640.0f / static_cast<float>(world.screen.ScreenSize().width);
    Send(EVENT_TYPE::CURSOR_MOVE, PointerEvent{{}, pixels * units, {}, 0});
  }
  Vec2 At() const { return cursor->node().anchoredPosition(); }

  StageWorld world;
  Cursor* cursor = nullptr;
};

TEST_F(SearchCursor, MovesElevenTenthsOfAUnitPerPixelWithinItsLimits) {
  Move({100, 0});
  EXPECT_NEAR(At().x, 110.0f, 1e-3);
  cursor->node().SetAnchoredPosition({300, 0});
  Move({100, 0});
  EXPECT_FLOAT_EQ(At().x, 320.0f);
  Move({0, -2000});
  EXPECT_FLOAT_EQ(At().y, -568.0f);
  EXPECT_FLOAT_EQ(cursor->yMax(), 568.0f);
}

class PhoneCursor : public SearchCursor {
 protected:
  PhoneCursor() : SearchCursor(Size{1080, 2340}) {}
};

TEST_F(PhoneCursor, ItsLimitsAndSpeedFollowTheScreen) {
  EXPECT_NEAR(cursor->yMax(), 693.33f, 0.01f);
  Move({100, 0});  // 59.26 layout units of finger movement
  EXPECT_NEAR(At().x, 110.0f, 1e-3);
}

TEST_F(SearchCursor, StepsOutOfViewForTextsAndOnTheRoomMap) {
  Node& node = cursor->node();
  Send(EVENT_TYPE::SHOW_TEXT_BOX, std::make_shared<TextBoxContent>("", "line"));
  EXPECT_FALSE(node.activeSelf());
  Send(EVENT_TYPE::HIDE_TEXT_BOX);
  EXPECT_TRUE(node.activeSelf());
  Send(EVENT_TYPE::SHOW_BACKGROUND, BackgroundBuilder::kRoomMapBackground);
  EXPECT_FALSE(node.activeSelf());
  Send(EVENT_TYPE::HIDE_TEXT_BOX);
  EXPECT_FALSE(node.activeSelf());
  Send(EVENT_TYPE::SHOW_BACKGROUND, 3);
  EXPECT_FALSE(node.activeSelf());  // back only once the next text ends
  Send(EVENT_TYPE::HIDE_TEXT_BOX);
  EXPECT_TRUE(node.activeSelf());
}

TEST_F(SearchCursor, APressTouchesTheSpotEnteredLastThatItIsStillOver) {
  // A at x -40..40, B at 20..100, C without a hit area of its own.
  world.AddPrefab("Room",
                  BackgroundJson("Room", 640, 1,
                                 {SpotJson("A", R"("spriteIndex": 11, "touchLock": true)"),
                                  SpotJson("B", R"("spriteIndex": 12, "touchLock": true)", {60, 0}),
                                  SpotJson("C", R"("spriteIndex": 13)", {0, 200})}));
  world.Load(StageJson({"Room"}));
  Send(EVENT_TYPE::SHOW_BACKGROUND, 0);
  // The cursor must be drawn over the stage to take the press.
  cursor->node().SetSortingOrder(1);
  Image* picture = cursor->GetComponent<Image>();
  HandedItems touches;
  auto press = [&] {
    const Vec2 at = cursor->node().worldRect().center();
    world.screen.Push(PointerInput{PointerInput::Phase::Press, at, 0});
    world.screen.Push(PointerInput{PointerInput::Phase::Release, at, 0});
    world.Frames(1);
  };

  world.Frames(1);
  EXPECT_EQ(picture->picture(), "cursor_on");
  press();
  Move({30 / 1.1f, 0});  // over A and B
  world.Frames(1);
  press();
  Move({-50 / 1.1f, 0});  // B left, still over A
  world.Frames(1);
  press();
  EXPECT_EQ(touches.items, (std::vector<int32_t>{11, 12, 11}));
  Move({0, 200 / 1.1f});  // over C, which the cursor does not see
  world.Frames(1);
  EXPECT_TRUE(cursor->GetItemList().empty());
  EXPECT_EQ(picture->picture(), "cursor");
  press();
  EXPECT_EQ(touches.items.size(), 3u);
}

}  // namespace
}  // namespace cutline
