/*
 * Drives the choice list through events and checks what the player would see and be able to touch.
 * SHOW_SELECT carries a list of numbers: the layout first, 0 for A or 1 for B, then the cuts whose
 * texts label the buttons. Opening the list stores a snapshot, shows one button per usable cut and
 * makes them touchable in turn as the test clock advances. A click on a touchable button sends
 * JUMP_CUT and then HIDE_SELECT, which closes the list. The story is filled with numbered cuts, so
 * a label tells which cut it was read from.
 */
#include "hud/select_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text.h"
#include "hud/choice.h"
#include "hud_world.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using E = EVENT_TYPE;

// Choices of both layouts; each button records its entrance trigger.
constexpr const char* kSelect = R"({"name": "Select", "components": [
    {"type": "SelectUI", "choicesA": "A", "choicesB": "B"}],
  "children": [
    {"name": "A", "children": [
      {"prefab": "ChoiceButton", "name": "A0"}, {"prefab": "ChoiceButton", "name": "A1"},
      {"prefab": "ChoiceButton", "name": "A2"}]},
    {"name": "B", "children": [
      {"prefab": "ChoiceButton", "name": "B0"}, {"prefab": "ChoiceButton", "name": "B1"}]}]})";

// Used by name five times in the Select layout. The animator sits on the button's own node, and
// its "on" trigger leads from Idle to On.
constexpr const char* kChoiceButton = R"({"name": "ChoiceButton",
  "components": [
    {"type": "Image"},
    {"type": "Choice", "body": "Label", "animator": "."},
    {"type": "Animator", "default": "Idle", "parameters": {"triggers": ["on"]},
     "states": [{"name": "Idle"}, {"name": "On"}],
     "transitions": [{"from": "Idle", "to": "On", "trigger": "on"}]}],
  "children": [{"name": "Label", "components": [{"type": "Text"}]}]})";

// Cut i of chapter 1 reads "cut i"; all on one background.
StoryContent NumberedCuts() {
  StoryContent story;
  // Cuts 0 to 79 exist, so 75 is a valid choice and 500 is not.
  for (int i = 0; i < 80; ++i) {
    story.chapters[0].push_back({.background = "5", .text = "cut " + std::to_string(i)});
  }
  return story;
}

class SelectTest : public ::testing::Test {
 protected:
  SelectTest() : world(NumberedCuts()) {
    // Must come before the Select layout is added, because that layout builds its buttons from
    // this prefab.
    world.runtime->layouts().AddPrefab("ChoiceButton", kChoiceButton);
    select = world.Add(kSelect).GetComponent<SelectUI>();
    world.Start(false);
    world.log.Clear();
  }

  void Open(std::vector<int32_t> list) {
    world.bus.dispatchEvent(E::SHOW_SELECT, nullptr, EventArg(std::move(list)));
  }
  // Reads the text on the screen, not the cut the button stores, so labels and targets are checked
  // apart.
  static std::string Label(const Choice* choice) {
    return choice->node().Find("Label")->GetComponent<Text>()->text();
  }
  // Returns one flag per button, so a single comparison covers the whole row, hidden buttons
  // included.
  static std::vector<bool> Shown(const std::vector<Choice*>& buttons) {
    std::vector<bool> shown;
    for (const Choice* button : buttons) shown.push_back(button->node().activeSelf());
    return shown;
  }
  static std::vector<bool> Touchable(const std::vector<Choice*>& buttons) {
    std::vector<bool> touchable;
    for (const Choice* button : buttons) touchable.push_back(button->interactable());
    return touchable;
  }

  HudWorld world;
  SelectUI* select = nullptr;
};

TEST_F(SelectTest, LayoutALabelsThreeButtonsWithTheirCutsAndBringsThemInOneAfterAnother) {
  EXPECT_FALSE(select->node().activeSelf());
  ASSERT_EQ(select->choiceListA().size(), 3u);
  ASSERT_EQ(select->choiceListB().size(), 2u);
  // The cut of the question itself; the snapshot must hold 39 and not one of the offered cuts.
  world.record().cutIndex = 39;
  Open({0, 40, 45, 50});
  // The snapshot comes first, so the continue offer returns to the question.
  ASSERT_TRUE(world.Stored("last_select_point").has_value());
  EXPECT_EQ(world.Stored("last_select_point")->cutIndex, 39);
  EXPECT_TRUE(select->node().activeSelf());
  EXPECT_TRUE(world.Find("/Canvas/Select/A").activeSelf());
  EXPECT_FALSE(world.Find("/Canvas/Select/B").activeSelf());
  const auto& buttons = select->choiceListA();
  EXPECT_EQ(Label(buttons[0]), "cut 40");
  EXPECT_EQ(Label(buttons[1]), "cut 45");
  EXPECT_EQ(Label(buttons[2]), "cut 50");
  // In layout A the button jumps to the very cut that labels it.
  EXPECT_EQ(buttons[2]->targetCutIndex(), 50);
  // Touchable 0.5, 0.9 and 1.3 s after the list opened.
  world.Advance(0.49);
  EXPECT_THAT(Touchable(buttons), ElementsAre(false, false, false));
  // The clock now stands at 0.51 s, and the next two steps take it to 0.91 and 1.31 s. Each is
  // 0.01 s past the moment a further button becomes touchable.
  world.Advance(0.02);
  EXPECT_THAT(Touchable(buttons), ElementsAre(true, false, false));
  world.Advance(0.4);
  EXPECT_THAT(Touchable(buttons), ElementsAre(true, true, false));
  world.Advance(0.4);
  EXPECT_THAT(Touchable(buttons), ElementsAre(true, true, true));
}

TEST_F(SelectTest, LayoutBJumpsPastTheLabelCut) {
  Open({1, 60, 70});
  EXPECT_FALSE(world.Find("/Canvas/Select/A").activeSelf());
  const auto& buttons = select->choiceListB();
  EXPECT_EQ(Label(buttons[0]), "cut 60");
  EXPECT_EQ(Label(buttons[1]), "cut 70");
  // Layout B uses the cut as a label and jumps to the one after it, so 60 leads to 61 and 70 to
  // 71.
  EXPECT_EQ(buttons[0]->targetCutIndex(), 61);
  // The second button has to be touchable before it is clicked; an earlier click would be ignored.
  world.Advance(1.0);
  buttons[1]->OnClick();
  EXPECT_THAT(world.log.Lines({E::JUMP_CUT, E::HIDE_SELECT}),
              ElementsAre("JUMP_CUT 71", "HIDE_SELECT"));
  EXPECT_FALSE(select->node().activeSelf());
  EXPECT_THAT(world.TakeEffects(), ElementsAre("common_btn_submit"));
}

TEST_F(SelectTest, OneChoiceLeavesTheOtherButtonsHiddenAndAnEarlyClickDoesNothing) {
  // Opening three choices first makes sure the second opening hides buttons left over from the one
  // before.
  Open({0, 40, 45, 50});
  Open({0, 40});
  EXPECT_THAT(Shown(select->choiceListA()), ElementsAre(true, false, false));
  world.Advance(0.3);
  select->choiceListA()[0]->OnClick();
  // At 0.3 s the first button is not yet touchable, so the click must neither jump nor close the
  // list.
  EXPECT_TRUE(world.log.Lines({E::JUMP_CUT, E::HIDE_SELECT}).empty());
  EXPECT_TRUE(select->node().activeSelf());
}

TEST_F(SelectTest, BadChoicesShowWhatTheyCanAndSayWhy) {
  // Three cuts for layout B's two buttons: the first two are shown and the extra one is reported.
  Open({1, 60, 70, 75});
  EXPECT_THAT(Shown(select->choiceListB()), ElementsAre(true, true));
  Open({0, 40, 500});
  // Cut 500 does not exist, so its button stays hidden while the valid choice beside it is still
  // offered.
  EXPECT_THAT(Shown(select->choiceListA()), ElementsAre(true, false, false));
  // One error for each of the two bad lists.
  EXPECT_EQ(world.errors.size(), 2u);
}

}  // namespace
}  // namespace cutline::testing
