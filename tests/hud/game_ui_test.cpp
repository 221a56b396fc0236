// The game screen's overlay root: its popup pool, the move question of the
// exit button and the Escape key of the desktop.
#include "hud/game_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input_router.h"
#include "engine/text.h"
#include "frontend/popup_button.h"
#include "frontend/popup_ui.h"
#include "hud_world.h"
#include "language_scope.h"
#include "menu_test_layout.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using E = EVENT_TYPE;

constexpr const char* kPopupButton = R"({"name": "PopupButton", "components": [
    {"type": "Image"}, {"type": "PopupButton", "buttonText": "Label"}],
  "children": [{"name": "Label", "components": [{"type": "Text"}]}]})";

// The buttonTemplate here and the popupTemplate and Menu of the overlay are names of prefabs, not
// of child nodes. The fixture registers all three layouts under those names.
constexpr const char* kPopup = R"({"name": "Popup", "components": [
    {"type": "PopupUI", "bodyText": "Body", "buttons": "Buttons", "buttonTemplate": "PopupButton"}],
  "children": [{"name": "Body", "components": [{"type": "Text"}]}, {"name": "Buttons"}]})";

constexpr const char* kOverlay = R"({"name": "Overlay", "components": [
    {"type": "GameUI", "popupTemplate": "Popup", "popups": "Popups", "menu": "Menu"}],
  "children": [{"name": "Popups"}, {"prefab": "Menu"}]})";

// The living room (4), the bathroom (9), the living room again.
StoryContent ThreeRooms() {
  StoryContent story;
  // A move popup is given a cut index, so 1 asks about background 9 and 2 about background 4.
  for (const char* background : {"4", "9", "4"})
    story.chapters[0].push_back({.background = background});
  return story;
}

class GameUITest : public ::testing::Test {
 protected:
  // The prefabs go in before the overlay that names them. The frame after it lets the overlay's
  // components start, and only then are the log and the effects emptied. The added text holds its
  // key, then the English, then the Korean words.
  GameUITest() : world(ThreeRooms(), {{"BACKGROUND_9", "Bathroom", "욕실"}}) {
    world.runtime->layouts().AddPrefab("PopupButton", kPopupButton);
    world.runtime->layouts().AddPrefab("Popup", kPopup);
    world.runtime->layouts().AddPrefab("Menu", kMenuLayout);
    world.Start();
    ui = world.Add(kOverlay).GetComponent<GameUI>();
    world.Frames(1);
    world.log.Clear();
    world.TakeEffects();
  }
  // The windows open on the popup layer, oldest first.
  std::vector<PopupUI*> Open() const {
    std::vector<PopupUI*> open;
    const Node& layer = *ui->node().Find("Popups");
    for (size_t i = 0; i < layer.childCount(); ++i) {
      // Closed windows go back to the pool and may remain on the layer as inactive children, so
      // the active flag tells which are open.
      if (layer.child(i)->activeSelf()) open.push_back(layer.child(i)->GetComponent<PopupUI>());
    }
    return open;
  }
  static std::string Body(const PopupUI& window) {
    return window.node().Find("Body")->GetComponent<Text>()->text();
  }
  // Buttons count from 0: in the move question 0 is yes and 1 is no. An index the window lacks
  // throws from at() and fails the test.
  void Press(const PopupUI& window, size_t button) { window.buttonList().at(button)->OnClick(); }

  HudWorld world;
  GameUI* ui = nullptr;
};

TEST_F(GameUITest, TheMoveQuestionEndsAsThePlaceNameAsks) {
  LanguageScope korean("kr");
  world.bus.dispatchEvent(E::SHOW_MOVE_POPUP, nullptr, EventArg(1));
  world.bus.dispatchEvent(E::SHOW_MOVE_POPUP, nullptr, EventArg(2));
  // ASSERT, because the two lines below index the list.
  ASSERT_EQ(Open().size(), 2u);
  EXPECT_EQ(Body(*Open()[0]), "이동할까요: 욕실으로?");  // the bathroom takes the first ending
  EXPECT_EQ(Body(*Open()[1]), "이동할까요: 거실로?");
  EXPECT_THAT(world.TakeEffects(), ElementsAre("common_popup", "common_popup"));
  // The ending is chosen by background number. For 4, the living room, the filter gives false, and
  // its question above takes 로; true goes with 으로.
  EXPECT_TRUE(GameUI::BackgroundKeyFilter(21));
  EXPECT_FALSE(GameUI::BackgroundKeyFilter(4));
}

TEST_F(GameUITest, YesClosesAndJumpsNoOnlyCloses) {
  world.bus.dispatchEvent(E::SHOW_MOVE_POPUP, nullptr, EventArg(2));
  ASSERT_EQ(Open().size(), 1u);
  // An open window is taken out of the pool, and closing it puts it back, so the count returns to
  // kPoolSize below. A window that is not returned shows up here as a lower count.
  EXPECT_EQ(ui->idlePopups(), GameUI::kPoolSize - 1);
  world.log.Clear();
  Press(*Open()[0], 0);
  // The window closes before the jump is sent. StartsWith leaves open what follows the event's
  // name in the log line.
  EXPECT_THAT(world.log.Lines({E::HIDE_POPUP, E::JUMP_CUT}),
              ElementsAre(::testing::StartsWith("HIDE_POPUP"), "JUMP_CUT 2"));
  EXPECT_THAT(Open(), IsEmpty());
  EXPECT_EQ(ui->idlePopups(), GameUI::kPoolSize);

  world.bus.dispatchEvent(E::SHOW_MOVE_POPUP, nullptr, EventArg(2));
  world.log.Clear();
  Press(*Open()[0], 1);
  // With no, the log must hold the one HIDE_POPUP line and no jump.
  EXPECT_THAT(world.log.Lines({E::HIDE_POPUP, E::JUMP_CUT}),
              ElementsAre(::testing::StartsWith("HIDE_POPUP")));
  EXPECT_THAT(Open(), IsEmpty());
}

TEST_F(GameUITest, APopupNumberOutsideTheTableOpensNothingAndSaysSo) {
  // A number that arrives as text is accepted too. The bad values cover both ends of the table,
  // text that is no number and an empty argument; each adds one error and leaves the first window
  // alone.
  world.bus.dispatchEvent(E::SHOW_POPUP, nullptr, EventArg("1"));
  ASSERT_EQ(Open().size(), 1u);
  EXPECT_EQ(Body(*Open()[0]), "Please check your connection.");
  for (const EventArg& bad : {EventArg(10), EventArg(-1), EventArg("one"), EventArg()}) {
    world.bus.dispatchEvent(E::SHOW_POPUP, nullptr, bad);
  }
  EXPECT_EQ(Open().size(), 1u);
  EXPECT_EQ(world.errors.size(), 4u);
  // A move to a cut the chapter lacks asks nothing.
  world.bus.dispatchEvent(E::SHOW_MOVE_POPUP, nullptr, EventArg(3));
  EXPECT_EQ(Open().size(), 1u);
  EXPECT_EQ(world.errors.size(), 5u);
}

TEST_F(GameUITest, MorePopupsThanThePoolHoldsStillOpen) {
  // One more than the pool holds, with none closed in between, so the last one cannot be served
  // from the idle windows.
  for (int i = 0; i < GameUI::kPoolSize + 1; ++i) {
    world.bus.dispatchEvent(E::SHOW_POPUP, nullptr, EventArg(2));
  }
  EXPECT_EQ(Open().size(), static_cast<size_t>(GameUI::kPoolSize + 1));
  EXPECT_THAT(world.errors, IsEmpty());
}

TEST_F(GameUITest, EscapeOpensTheMenuAndClosesItUnlessAPopupCoversTheScreen) {
  Node& menu = *ui->node().Find("Menu");
  EXPECT_FALSE(menu.activeSelf());
  world.runtime->input().Handle(KeyInput{"Escape"});
  EXPECT_TRUE(menu.activeSelf());
  // The key opens the menu by sending SHOW_MENU_UI, the event other openers use, and a single
  // press sends it once.
  EXPECT_THAT(world.log.Lines({E::SHOW_MENU_UI, E::HIDE_MENU_UI}), ElementsAre("SHOW_MENU_UI"));
  world.runtime->input().Handle(KeyInput{"Escape"});
  EXPECT_FALSE(menu.activeSelf());
  world.runtime->input().Handle(KeyInput{"Space"});
  EXPECT_FALSE(menu.activeSelf());
  // A popup covers the menu button: the key waits until it is answered.
  world.bus.dispatchEvent(E::SHOW_POPUP, nullptr, EventArg(2));
  world.runtime->input().Handle(KeyInput{"Escape"});
  EXPECT_FALSE(menu.activeSelf());
  // Answering the popup uncovers the menu. The Escape refused above was dropped and not kept for
  // later, so a new press is needed.
  Press(*Open()[0], 0);
  world.runtime->input().Handle(KeyInput{"Escape"});
  EXPECT_TRUE(menu.activeSelf());
}

}  // namespace
}  // namespace cutline::testing
