// Touching spots: the follow-ups across backgrounds, the passage lock, the
// ways a spot vanishes, and the spots that step aside while someone speaks.

#include "stage/item_avatar.h"

#include <gtest/gtest.h>

#include "content/item.h"
#include "handed_items.h"
#include "hud/text_box_content.h"
#include "scenario/cut_builder.h"
#include "scenario/pagination.h"
#include "stage/background_avatar.h"
#include "stage/background_builder.h"
#include "stage_world.h"

namespace cutline {
namespace {

using testing::BackgroundJson;
using testing::HandedItems;
using testing::SpotJson;
using testing::StageJson;
using testing::StageWorld;

class ItemTouch : public ::testing::Test {
 protected:
  // The position in the list becomes the background number. The log starts to listen after the
  // load, so events sent while loading are not in it.
  void Build(const std::vector<std::string>& backgrounds) {
    std::vector<std::string> names;
    for (size_t i = 0; i < backgrounds.size(); ++i) {
      names.push_back("Bg" + std::to_string(i));
      world.AddPrefab(names.back(), backgrounds[i]);
    }
    stage = world.Load(StageJson(names)).GetComponent<BackgroundBuilder>();
    world.log.Listen({EVENT_TYPE::ON_ITEM_INTERACTION, EVENT_TYPE::CHANGE_ITEM_INDEX,
                      EVENT_TYPE::UPDATE_ITEM_STATE});
  }
  // Both lookups use at, so a wrong background or position throws instead of touching some other
  // spot.
  ItemAvatar& Spot(size_t background, size_t position) {
    return *stage->GetBackgroundList().at(background)->GetInteractionList().at(position);
  }
  void Show(int background) {
    EventManager::getInstance().dispatchEvent(EVENT_TYPE::SHOW_BACKGROUND, nullptr, background);
  }
  // The speaker decides whether this is narration, with an empty name, or a character speaking;
  // the text itself does not matter.
  void Say(const std::string& speaker) {
    EventManager::getInstance().dispatchEvent(EVENT_TYPE::SHOW_TEXT_BOX, nullptr,
                                              std::make_shared<TextBoxContent>(speaker, "line"));
  }
  void EndText() { EventManager::getInstance().dispatchEvent(EVENT_TYPE::HIDE_TEXT_BOX); }

  StageWorld world;
  BackgroundBuilder* stage = nullptr;
};

TEST_F(ItemTouch, FollowUpsHandOverTheNextRecordOnEveryBackground) {
  Build({BackgroundJson("Hall", 640, 1, {SpotJson("Note", R"("spriteIndex": 47)")}),
         BackgroundJson("Room", 640, 1,
                        {SpotJson("Copy", R"("spriteIndex": 47)"),
                         SpotJson("Other", R"("spriteIndex": 12)")})});
  Show(0);
  // Must exist before the first touch, since it gathers the items as they are handed over.
  HandedItems handed;
  // Each touch hands over the current record first and then moves the number on: 47 is handed over
  // and the spot becomes 48, and so on until it stands at 50.
  for (int touch = 0; touch < 3; ++touch) Spot(0, 0).OnInteraction();
  EXPECT_EQ(handed.items, (std::vector<int32_t>{47, 48, 49}));
  EXPECT_EQ(Spot(0, 0).GetIndex(), 50);
  EXPECT_EQ(Spot(1, 0).GetIndex(), 50);  // hidden, and changed all the same
  // The change goes by number, so a spot with a different one keeps it.
  EXPECT_EQ(Spot(1, 1).GetIndex(), 12);
  // The record must follow the number; otherwise the next touch would hand over the old item.
  EXPECT_EQ(Spot(1, 0).GetItem()->index, 50);
  // 50 has no follow-up: the fourth touch hands 50 over and changes nothing.
  Spot(0, 0).OnInteraction();
  EXPECT_EQ(handed.items.back(), 50);
  EXPECT_EQ(Spot(0, 0).GetIndex(), 50);
  // The saved states follow every change.
  const auto& saved = world.record().itemStateData;
  ASSERT_EQ(saved.size(), 2u);
  // The hidden copy is saved with its new number too, so both backgrounds agree after a reload.
  EXPECT_EQ(saved[1].stateList.at(0).spriteIndex, 50);
}

TEST_F(ItemTouch, DuringAPassageATouchDoesNothing) {
  Build({BackgroundJson("Hall", 640, 1, {SpotJson("Note", R"("spriteIndex": 47)")})});
  Show(0);
  world.log.Take();
  // The lock is static and belongs to no spot, so a touch has to ask for it each time. It is set
  // after the stage is built and shown.
  Pagination::locked = true;
  Spot(0, 0).OnInteraction();
  EXPECT_TRUE(world.log.Take().empty());
  EXPECT_EQ(Spot(0, 0).GetIndex(), 47);
}

TEST_F(ItemTouch, ATouchedSpotVanishesAfterItsLastPageOrAtOnceForItem203) {
  Build({BackgroundJson("Hall", 640, 1,
                        {SpotJson("Bag", R"("spriteIndex": 203, "hideOnTouched": true)"),
                         SpotJson("Key", R"("spriteIndex": 14, "hideOnTouched": true)"),
                         SpotJson("Lamp", R"("spriteIndex": 15)")})});
  Show(0);
  Spot(0, 0).OnInteraction();
  EXPECT_FALSE(Spot(0, 0).isShown());
  // Item 203 is gone at once, and its touch still leaves a callback for the end of the text.
  ASSERT_TRUE(CutBuilder::HideCallback);

  Spot(0, 1).OnInteraction();
  EXPECT_TRUE(Spot(0, 1).isShown());  // still there while its text is read
  // Running the callback empties the static one, as checked below, so the test holds its own copy
  // while it runs.
  Action hide = CutBuilder::HideCallback;
  ASSERT_TRUE(hide);
  world.log.Take();
  (*hide)();
  EXPECT_FALSE(Spot(0, 1).isShown());
  // Vanishing by touch is not the same as being retired: the spot is no longer shown, but isHided
  // stays false, unlike for the cat in the last test.
  EXPECT_FALSE(Spot(0, 1).isHided());
  EXPECT_FALSE(CutBuilder::HideCallback);
  // The callback reports the change itself, once, and the record already holds the spot as
  // inactive.
  EXPECT_EQ(world.log.Take(), (std::vector<std::string>{"UPDATE_ITEM_STATE"}));
  EXPECT_FALSE(world.record().itemStateData.at(0).stateList.at(1).active);

  Spot(0, 2).OnInteraction();  // an ordinary spot leaves no callback
  EXPECT_FALSE(CutBuilder::HideCallback);
}

TEST_F(ItemTouch, SpotsThatCannotBeTouchedHandNothingOver) {
  Build({BackgroundJson(
      "Hall", 640, 1,
      {SpotJson("Ghost", R"("spriteIndex": 999)"), SpotJson("Box", R"("spriteIndex": 299)")})});
  world.record().chapterIndex = 2;
  // One short of the first cut in which item 299 takes touches, so this pins the edge of the
  // range.
  world.record().cutIndex = 108;
  Show(0);
  // Loading and showing the spots may already have reported or logged something, so both are
  // emptied before the touches.
  world.TakeErrors();
  world.log.Take();
  Spot(0, 0).OnInteraction();  // no record of that number
  Spot(0, 1).OnInteraction();  // takes touches only from cut 109
  EXPECT_TRUE(world.log.Take().empty());
  auto errors = world.TakeErrors();
  // The unknown number is reported, while the spot that does not take touches yet is refused
  // without an error.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("item 999 is not in the item table"), std::string::npos);
}

TEST_F(ItemTouch, ATapOnTheSpotItselfTouchesIt) {
  Build({BackgroundJson("Hall", 640, 1, {SpotJson("Note", R"("spriteIndex": 47)", {100, 50})})});
  Show(0);
  HandedItems handed;
  // Taken from the spot's world rectangle, so the tap follows its offset of (100, 50) and does not
  // rely on the middle of the screen.
  const Vec2 at = Spot(0, 0).node().worldRect().center();
  world.screen.Push(PointerInput{PointerInput::Phase::Press, at, 0});
  world.screen.Push(PointerInput{PointerInput::Phase::Release, at, 0});
  // Press and release are only queued until a frame runs, and both are handled within this one.
  world.Frames(1);
  EXPECT_EQ(handed.items, (std::vector<int32_t>{47}));
}

TEST_F(ItemTouch, SpotsStepAsideWhileACharacterSpeaks) {
  Build({BackgroundJson("Hall", 640, 1,
                        {SpotJson("Cat", R"("spriteIndex": 340, "hideOnText": true)"),
                         SpotJson("Shy", R"("spriteIndex": 12, "hideOnText": true)"),
                         SpotJson("Bold", R"("spriteIndex": 13)")})});
  Show(0);
  ItemAvatar& shy = Spot(0, 1);
  Say("");  // narration
  EXPECT_TRUE(shy.isShown());
  Say("someone");
  EXPECT_FALSE(shy.isShown());
  // Stepping aside must leave this flag alone; a save made during the text would otherwise lose
  // the spot for good.
  EXPECT_TRUE(shy.isActived());  // saved as active
  EXPECT_TRUE(Spot(0, 2).isShown());
  EndText();
  EXPECT_TRUE(shy.isShown());
  // A spot that was hidden before the text stays hidden after it.
  shy.SetShown(false);
  Say("someone");
  EndText();
  EXPECT_FALSE(shy.isShown());

  // The side chapter retires the cat for good once evidence 35 is held.
  world.record().chapterIndex = 5;
  world.record().evidences = {35};
  ItemAvatar& cat = Spot(0, 0);
  Say("someone");
  // The order matters: the cat is already aside when the update retires it, and the end of the
  // text would normally bring it back. Being retired must win.
  cat.UpdateItemAvatar();
  EndText();
  EXPECT_FALSE(cat.isShown());
  EXPECT_TRUE(cat.isHided());
}

}  // namespace
}  // namespace cutline
