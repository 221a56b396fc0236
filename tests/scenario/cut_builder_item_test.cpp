/*
 * Plays items and evidence checks through a complete scenario world and compares the lines the
 * event log writes. An item starts when ON_ITEM_INTERACTION carries an Item object; a tap then
 * runs the enrolled actions, which build the next page or close the item. Played sounds are read
 * separately with TakeEffects. The evidence tests send CHECK_EVIDENCE and look at which jump or
 * item follows. Because the log keeps the order of nested dispatches, the expected lists also fix
 * the order of the builder's steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/chapter_flag.h"
#include "core/game_manager.h"
#include "scenario/cut_builder.h"
#include "scenario_world.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using E = EVENT_TYPE;

// Pages are split at '&' and photos at commas, matched by position: item 10 shows photo 4 on page
// 0, nothing new on page 1 and photo 7 on page 2. Items 11 and 12 differ only in their text, which
// decides whether the jump waits for a tap.
StoryContent ItemStory() {
  StoryContent story;
  story.Fill(0, 3);
  story.items = {
      {.index = 10,
       .text = "Page one.&Page two.&Page three.",
       .photo = "4,,7",
       .sfx = "item_open_door"},
      {.index = 11, .flag = "Jump", .value = "2"},
      {.index = 12, .text = "A note.", .flag = "Jump", .value = "2"},
      {.index = 13, .flag = "Point", .value = "5"},
      {.index = 14, .text = "One page.", .photo = "9", .flag = "SFX,Stop", .value = "door_knock,"},
      {.index = 395, .text = "Cat snacks."},
  };
  return story;
}

class ItemPlayback : public ::testing::Test {
 protected:
  ItemPlayback() : world(ItemStory()) {
    // Start builds cut 0, so its lines and sounds are dropped before a test adds its own.
    world.Start();
    world.log.Clear();
    world.TakeEffects();
  }

  // Sends a copy of the table's item as an object argument. When the index is unknown, the ASSERT
  // leaves only this helper and the test itself runs on.
  void Touch(int index) {
    const Item* item = world.game().GetTableHandler().GetItemTable().Find(index);
    ASSERT_NE(item, nullptr);
    world.bus.dispatchEvent(E::ON_ITEM_INTERACTION, nullptr,
                            ObjectRef(std::make_shared<Item>(*item)));
  }

  ScenarioWorld world;
};

TEST_F(ItemPlayback, PagesTurnWithTheirPhotosAndTheLastPageStops) {
  Touch(10);
  EXPECT_THAT(
      world.log.Take(),
      ElementsAre("ON_ITEM_INTERACTION item 10", "BUILD_CURRENT_ITEM item 10", "CLEAR_TOUCH_EVENT",
                  "SHOW_TEXT_BOX text \"\" \"Page one.\"", "CREATE_FLAG NONE \"\" item 10",
                  "ENROLL_TOUCH_EVENT ItemNext", "SHOW_PHOTO 4"));
  EXPECT_THAT(world.TakeEffects(), ElementsAre("item_open_door"));
  world.Tap();
  // The empty photo entry sends neither SHOW_PHOTO nor HIDE_PHOTO, so nothing here takes photo 4
  // down.
  EXPECT_THAT(world.log.Take(),
              ElementsAre("SHOW_ITEM_NEXT", "BUILD_CURRENT_ITEM item 10", "CLEAR_TOUCH_EVENT",
                          "SHOW_TEXT_BOX text \"\" \"Page two.\"", "CREATE_FLAG NONE \"\" item 10",
                          "ENROLL_TOUCH_EVENT ItemNext"));
  world.Tap();
  // The last page closes with Stop in place of NONE, so the following tap hides the item and does
  // not ask for a fourth page.
  EXPECT_THAT(
      world.log.Take(),
      ElementsAre("SHOW_ITEM_NEXT", "BUILD_CURRENT_ITEM item 10", "CLEAR_TOUCH_EVENT",
                  "SHOW_TEXT_BOX text \"\" \"Page three.\"", "HIDE_SKIP",
                  "CREATE_FLAG Stop \"\" item 10", "ENROLL_TOUCH_EVENT Stop", "SHOW_PHOTO 7"));
  world.Tap();
  EXPECT_THAT(world.log.Take(),
              ElementsAre("HIDE_CHARACTER_MODEL", "HIDE_TEXT_BOX", "HIDE_PHOTO", "HIDE_SKIP"));
  EXPECT_TRUE(world.TakeEffects().empty());
}

TEST_F(ItemPlayback, AnItemReadBeforeOffersTheSkipOnItsFirstPageOnly) {
  Touch(10);
  EXPECT_THAT(world.log.Lines({E::SHOW_SKIP}), IsEmpty());
  world.Tap();
  Touch(10);  // touching again restarts at page 0
  EXPECT_THAT(world.log.Lines({E::SHOW_SKIP}), ElementsAre("SHOW_SKIP"));
  world.log.Clear();
  world.Tap();
  EXPECT_THAT(world.log.Lines({E::SHOW_SKIP, E::SHOW_TEXT_BOX}),
              ElementsAre("SHOW_TEXT_BOX text \"\" \"Page two.\""));

  world.bus.dispatchEvent(E::ON_SKIP);
  world.log.Clear();
  world.bus.dispatchEvent(E::SHOW_ITEM_NEXT);  // the skip ended the item
  EXPECT_THAT(world.log.Take(), ElementsAre("SHOW_ITEM_NEXT"));
}

TEST_F(ItemPlayback, JumpOnAnItemWithoutTextMovesAtOnce) {
  Touch(11);
  EXPECT_EQ(world.game().GetCurrentCutIndex(), 2);
  std::vector<std::string> lines =
      world.log.Lines({E::CREATE_FLAG, E::ENROLL_TOUCH_EVENT, E::HIDE_SKIP, E::JUMP_CUT});
  // The jump builds cut 2 inside the item's own Jump command, so the lines of cut 2 come before
  // the Jumped action that is enrolled at the end.
  EXPECT_THAT(lines, ElementsAre("CREATE_FLAG NONE \"\" item 11", "ENROLL_TOUCH_EVENT ItemNext",
                                 "HIDE_SKIP", "CREATE_FLAG Stop \"\" item 11",
                                 "ENROLL_TOUCH_EVENT Stop", "CREATE_FLAG Jump \"2\" item 11",
                                 "JUMP_CUT 2", "CREATE_FLAG NONE \"\" cut 2",
                                 "ENROLL_TOUCH_EVENT Next", "ENROLL_TOUCH_EVENT Jumped"));
}

TEST_F(ItemPlayback, JumpOnAnItemWithTextWaitsForTheTap) {
  Touch(12);
  EXPECT_EQ(world.game().GetCurrentCutIndex(), 0);
  EXPECT_THAT(world.log.Lines({E::JUMP_CUT}), IsEmpty());
  world.Tap();
  EXPECT_EQ(world.game().GetCurrentCutIndex(), 2);
  EXPECT_THAT(world.log.Lines({E::JUMP_CUT}), ElementsAre("JUMP_CUT 2"));
}

TEST_F(ItemPlayback, AnItemWithoutTextRunsItsLastPageAtOnceAndLeavesItsHideCallback) {
  // The log names an action by comparing it with the shared ones, so a HideCallback line proves
  // that this very action was enrolled.
  CutBuilder::HideCallback = MakeAction([] {});
  Touch(13);
  EXPECT_THAT(
      world.log.Take(),
      ElementsAre("ON_ITEM_INTERACTION item 13", "BUILD_CURRENT_ITEM item 13", "CLEAR_TOUCH_EVENT",
                  "CREATE_FLAG NONE \"\" item 13", "ENROLL_TOUCH_EVENT ItemNext", "HIDE_SKIP",
                  "CREATE_FLAG Stop \"\" item 13", "ENROLL_TOUCH_EVENT Stop",
                  "CREATE_FLAG Point \"5\" item 13", "SET_POINT 5", "ENROLL_TOUCH_EVENT Idle",
                  "ENROLL_TOUCH_EVENT HideCallback", "CREATE_FLAG NONE \"\" item 13",
                  "ENROLL_TOUCH_EVENT ItemNext"));
}

TEST_F(ItemPlayback, ItemSoundsPlayOnTheFirstPageAndTheOtherCommandsOnTheLast) {
  // The single page is first and last at once: SFX comes ahead of the page's NONE, then come the
  // closing Stop and the item's own Stop command with its empty value.
  Touch(14);
  EXPECT_THAT(world.log.Lines({E::CREATE_FLAG, E::SHOW_PHOTO}),
              ElementsAre("CREATE_FLAG SFX \"door_knock\" item 14", "CREATE_FLAG NONE \"\" item 14",
                          "CREATE_FLAG Stop \"\" item 14", "CREATE_FLAG Stop \"\" item 14",
                          "SHOW_PHOTO 9"));
  EXPECT_THAT(world.TakeEffects(), ElementsAre("door_knock"));
}

TEST_F(ItemPlayback, AnInteractionWithoutAnItemIsIgnored) {
  world.bus.dispatchEvent(E::ON_ITEM_INTERACTION, nullptr, 3);
  EXPECT_THAT(world.log.Take(), ElementsAre("ON_ITEM_INTERACTION 3"));
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_THAT(world.errors[0], HasSubstr("ON_ITEM_INTERACTION without an item ignored"));
}

TEST(CutBuilderEvidence, EnoughEvidenceJumpsAhead) {
  struct Case {
    int chapter;
    int cut;
    std::vector<int32_t> evidences;
    std::vector<std::string> events;
  };
  const std::vector<int32_t> seven = {1, 2, 3, 4, 5, 6, 7};
  const std::vector<int32_t> eight = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<int32_t> nine = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  // In these rows chapter index 2 jumps with eight evidences but not with seven or nine, while
  // chapter index 4 jumps with seven and with nine but not with six. A jump is made only from
  // before its target, so cut 115 goes to 116 while cut 116 stays. Chapter index 5 looks for
  // evidence 33 itself and not for a count.
  const Case cases[] = {
      {2, 115, eight, {"HIDE_LAPTOP", "JUMP_CUT 116"}},
      {2, 116, eight, {}},
      {2, 100, seven, {}},
      {2, 100, nine, {}},
      {3, 135, eight, {"HIDE_SOY_LAPTOP", "HIDE_SOY_ROOM", "JUMP_CUT 136"}},
      {3, 136, eight, {}},
      {4, 161, seven, {"HIDE_INTERACTION", "JUMP_CUT 162"}},
      {4, 20, nine, {"HIDE_INTERACTION", "JUMP_CUT 162"}},
      {4, 162, eight, {}},
      {4, 100, {1, 2, 3, 4, 5, 6}, {}},
      {1, 50, eight, {}},
      {5, 10, {32}, {}},
      {5, 10, {33}, {"ON_ITEM_INTERACTION item 395"}},
  };
  StoryContent story = ItemStory();
  for (int chapter : {1, 2, 3, 4, 5}) story.Fill(chapter, 170);
  for (const Case& c : cases) {
    ScenarioWorld world(story);
    world.Start();
    // The record is changed in place after the start, so the check sees the row's cut without that
    // cut being built.
    UserData& record = world.record();
    record.chapterIndex = c.chapter;
    record.cutIndex = c.cut;
    record.evidences = c.evidences;
    world.log.Clear();
    world.bus.dispatchEvent(E::CHECK_EVIDENCE);
    EXPECT_EQ(world.log.Lines({E::HIDE_LAPTOP, E::HIDE_SOY_LAPTOP, E::HIDE_SOY_ROOM,
                               E::HIDE_INTERACTION, E::JUMP_CUT, E::ON_ITEM_INTERACTION}),
              c.events)
        << "chapter index " << c.chapter << " cut " << c.cut;
    EXPECT_THAT(world.errors, IsEmpty());
  }
}

TEST(CutBuilderEvidence, TheCatSnacksComeOnce) {
  StoryContent story = ItemStory();
  story.Fill(5, 3);
  ScenarioWorld world(story);
  world.SaveRecord(UserData(5, 1, 100, 0, {33}));
  world.Start();
  world.Advance(3.5);  // built cut 1: the check finds the snacks
  EXPECT_TRUE(ChapterFlag::IsFlagOn(FLAGS::FIND_CAT_SNACKS));
  EXPECT_THAT(world.log.Lines({E::ON_ITEM_INTERACTION}),
              ElementsAre("ON_ITEM_INTERACTION item 395"));
  world.log.Clear();
  // The test does not take evidence 33 away; the flag set by the first check keeps a second one
  // from sending the item again.
  world.bus.dispatchEvent(E::CHECK_EVIDENCE);
  EXPECT_THAT(world.log.Lines({E::ON_ITEM_INTERACTION}), IsEmpty());
}

}  // namespace
}  // namespace cutline::testing
