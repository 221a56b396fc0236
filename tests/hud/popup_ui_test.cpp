// The popup windows: the game screen's popup built from the popup table,
// and the title's rating window.
#include "frontend/popup_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/player_prefs.h"
#include "engine/text.h"
#include "frontend/popup_button.h"
#include "frontend/popup_rating.h"
#include "hud_world.h"
#include "platform/store_link.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using E = EVENT_TYPE;

// A prefab, not part of the window: PopupUI finds it by the name in buttonTemplate and makes its
// buttons from it.
constexpr const char* kPopupButton = R"({"name": "PopupButton", "components": [
    {"type": "Image"},
    {"type": "PopupButton", "buttonText": "Label"}],
  "children": [{"name": "Label", "components": [{"type": "Text"}]}]})";

// The window is given a fixed size and no anchors, so the anchor check after Init sees a change
// made by the popup itself.
constexpr const char* kPopup = R"({"name": "Popup", "rect": {"size": [300, 200]}, "components": [
    {"type": "PopupUI", "bodyText": "Body", "buttons": "Buttons", "buttonTemplate": "PopupButton"}],
  "children": [{"name": "Body", "components": [{"type": "Text"}]}, {"name": "Buttons"}]})";

// Each row is a key, its English text and its Korean text. The tests leave the language alone, so
// the labels they expect are the English ones.
const std::vector<LocalizedText> kButtonTexts = {
    {"COMMON_CONFIRM", "OK", "확인"}, {"COMMON_YES", "Yes", "예"}, {"COMMON_NO", "No", "아니요"}};

class PopupTest : public ::testing::Test {
 protected:
  PopupTest() : world({}, kButtonTexts) {
    // The prefab is registered before the window is added, since the window's layout refers to it
    // by name.
    world.runtime->layouts().AddPrefab("PopupButton", kPopupButton);
    popup = world.Add(kPopup).GetComponent<PopupUI>();
    world.Start(false);
    world.log.Clear();
    world.TakeEffects();
  }
  // Takes a position in the popup table, not an id. The tests rely on that table's content: record
  // 0 has two buttons, record 2 has one.
  const Popup& Record(int index) const {
    return GameManager::getInstance().GetTableHandler().GetPopupTable().GetPopupList().at(index);
  }
  // Indexing is unchecked, so callers first assert the number of buttons.
  std::string Label(size_t button) const {
    return popup->buttonList()[button]->node().Find("Label")->GetComponent<Text>()->text();
  }

  HudWorld world;
  PopupUI* popup = nullptr;
};

TEST_F(PopupTest, ANoticeShowsItsTextAndOneConfirmButtonThatClosesIt) {
  popup->Init(Record(2));
  EXPECT_EQ(popup->node().Find("Body")->GetComponent<Text>()->text(),
            "The advertisement could not be loaded.");
  ASSERT_EQ(popup->buttonList().size(), 1u);
  EXPECT_EQ(Label(0), "OK");
  EXPECT_EQ(popup->node().rectTransform().anchorMax, (Vec2{1, 1}));
  popup->buttonList()[0]->OnClick();
  EXPECT_THAT(world.TakeEffects(), ElementsAre("common_btn"));
  // The button closes the window by sending HIDE_POPUP, so the event is checked, and it must be
  // the sole entry in the log.
  ASSERT_EQ(world.log.entries().size(), 1u);
  EXPECT_EQ(world.log.entries()[0].id, E::HIDE_POPUP);
}

TEST_F(PopupTest, AnAddedActionLastsForOneOpeningOnly) {
  popup->Init(Record(0));
  ASSERT_EQ(popup->buttonList().size(), 2u);
  EXPECT_EQ(Label(0), "Yes");
  EXPECT_EQ(Label(1), "No");
  int jumps = 0;
  // The action is added to button 0 for the current opening; the button's own action stays.
  popup->SetButtonAction([&jumps](const ObjectRef&) { ++jumps; }, 0);
  popup->buttonList()[0]->OnClick();
  EXPECT_EQ(jumps, 1);
  popup->Init(Record(0));
  world.Frames(1);
  ASSERT_EQ(popup->buttonList().size(), 2u);
  // Counting the child nodes after a frame shows that the first opening's buttons are gone:
  // leftovers would make four.
  EXPECT_EQ(popup->node().Find("Buttons")->childCount(), 2u);
  // One action means the button is back to its own; the added one would make it two, and the click
  // below would raise jumps again.
  EXPECT_EQ(popup->buttonList()[0]->actionCount(), 1u);
  popup->buttonList()[0]->OnClick();
  EXPECT_EQ(jumps, 1);
  // An action for a button the window lacks is refused, and said so.
  popup->SetButtonAction([](const ObjectRef&) {}, 5);
  EXPECT_EQ(world.errors.size(), 1u);
}

// A store link that writes down what it was asked to open.
class RecordingStoreLink final : public StoreLink {
 public:
  bool Open(std::string_view url) override {
    // The address is copied into a string because a view may not outlive the call.
    opened.emplace_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

TEST(PopupRating, EachAppearanceCountsAndEitherAnswerEndsTheOffer) {
  for (const bool ok : {true, false}) {
    HudWorld world;
    RecordingStoreLink link;
    world.runtime->services().storeLink = &link;
    PopupRating::storeLink = "https://example.org/store";
    // Starting from 2 shows that an appearance adds one to the stored count instead of setting it.
    PlayerPrefs::Store().SetInt("RatePopupCount", 2);
    Node& window = world.Add(R"({"name": "Rating", "components": [{"type": "PopupRating"}]})");
    world.Start(false);
    EXPECT_EQ(PlayerPrefs::Store().GetInt("RatePopupCount"), 3);
    EXPECT_THAT(world.TakeEffects(), ElementsAre("common_popup"));
    auto* rating = window.GetComponent<PopupRating>();
    ok ? rating->OnEventOk() : rating->OnEventNo();
    EXPECT_FALSE(window.activeSelf());
    // Both answers store Rated as 1; they differ in the link, which is opened by OK alone.
    EXPECT_EQ(PlayerPrefs::Store().GetInt("Rated"), 1);
    EXPECT_THAT(world.TakeEffects(), ElementsAre("common_btn"));
    EXPECT_EQ(link.opened, ok ? std::vector<std::string>{"https://example.org/store"}
                              : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace cutline::testing
