// The game-over overlay: a game over with a new or a known ending, the
// touch lock, the main story's clear with its credits and the side
// chapter's clear.
#include "investigation/game_over_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/chapter_flag.h"
#include "core/game_manager.h"
#include "core/player_prefs.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/scene_manager.h"
#include "engine/text.h"
#include "game_over_world.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using E = EVENT_TYPE;

// The twelve entries of endingImageList are picked by ending number, so ending 3 shows
// "endings/e3". Credits starts active at y -900, and the tests expect it hidden after the first
// frame, so the component itself has to hide it.
constexpr const char* kGameOver = R"({"name": "GameOver", "components": [
    {"type": "Image"},
    {"type": "GameOverUI", "gameOverAnimation": "Animation", "endingGetPopup": "Ending",
     "endingName": "Ending/Name", "endingImage": "Ending/Picture",
     "endingImageList": ["endings/e0", "endings/e1", "endings/e2", "endings/e3", "endings/e4",
                         "endings/e5", "endings/e6", "endings/e7", "endings/e8", "endings/e9",
                         "endings/e10", "endings/e11"],
     "gameClearBox": "Credits", "popupReward": "Reward"}],
  "children": [
    {"name": "Animation"},
    {"name": "Ending", "children": [{"name": "Name", "components": [{"type": "Text"}]},
                                    {"name": "Picture", "components": [{"type": "Image"}]}]},
    {"name": "Credits", "rect": {"position": [0, -900]}},
    {"name": "Reward", "active": false,
     "components": [{"type": "PopupReward", "buttonRestart": "Restart"}],
     "children": [{"name": "Restart", "components": [{"type": "Image"}, {"type": "Button"}]}]}]})";

class GameOverTest : public ::testing::Test {
 protected:
  // The text keys run one ahead of the ending numbers: ending 3 is named by ENDING_NAME_4, 8 by
  // ENDING_NAME_9 and 11 by ENDING_NAME_12.
  GameOverTest()
      : world({{"ENDING_NAME_4", "Into the Dark", "어둠 속으로", "走入黑暗", "走入黑暗"},
               {"ENDING_NAME_9", "After the Rain", "비가 그친 뒤", "雨停之后", "雨停之後"},
               {"ENDING_NAME_12", "A Letter in June", "6월의 편지", "六月的信", "六月的信"}}) {
    overlay = &world.Add(kGameOver);
    ui = overlay->GetComponent<GameOverUI>();
    // One frame runs so that the components start; effects played until then are dropped, so the
    // tests see only sounds of their own events.
    world.Frames(1);
    world.TakeEffects();
  }
  // The record as chapter index 1 started, and the live one further on.
  void PlayChapterTwo(std::vector<int32_t> endings = {}) {
    // The snapshot name "capture1" carries the chapter index of the record. The live record then
    // moves on to cut 9 with 20 points, so a restore shows as cut 2 with 100 points. Both records
    // hold the same endings, so the restore does not change which ones are known.
    world.record() = UserData(1, 2, 100, 0, {}, endings);
    GameManager::getInstance().SaveJson("capture1");
    world.record() = UserData(1, 9, 20, 4, {6}, endings);
  }
  // The tests check the result straight after this call, with no frame between, so the overlay has
  // to react within the dispatch.
  void GameOver(int ending) { world.bus.dispatchEvent(E::GAME_OVER, nullptr, EventArg(ending)); }
  void Touch() { ui->OnPointerDown({}); }
  bool Shown(std::string_view path) const { return overlay->Find(path)->activeSelf(); }
  std::string EndingName() const {
    return overlay->Find("Ending/Name")->GetComponent<Text>()->text();
  }

  GameOverWorld world;
  Node* overlay = nullptr;
  GameOverUI* ui = nullptr;
};

TEST_F(GameOverTest, ANewEndingIsShownAtTheFirstTouchAfterOneSecondAndSaved) {
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_FALSE(Shown("Credits"));
  PlayChapterTwo();
  // The flag is switched on and saved first; otherwise the later read of 0 from the store would
  // hold without anything being cleared.
  ChapterFlag::SetFlagTrue(FLAGS::GET_COIN);
  ChapterFlag::SaveFlag();

  GameOver(3);
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_TRUE(Shown("Animation"));
  EXPECT_FALSE(Shown("Ending"));
  EXPECT_THAT(world.TakeEffects(), ElementsAre("game_over"));
  EXPECT_EQ(ui->endingIndex, 3);
  EXPECT_EQ(PlayerPrefs::Store().GetInt("GET_COIN"), 0) << "the story flags are cleared";
  // The chapter starts again from its snapshot; nothing is stored yet.
  EXPECT_EQ(world.record().cutIndex, 2);
  EXPECT_EQ(world.record().suspicionPoint, 100);
  EXPECT_FALSE(world.Stored("data").has_value());

  // The two advances add up to 1.1 s: the touch at 0.9 s falls inside the lock and the next one
  // just past it.
  world.Advance(0.9);
  Touch();
  EXPECT_FALSE(Shown("Ending")) << "a touch within the first second does nothing";

  world.Advance(0.2);
  Touch();
  EXPECT_TRUE(Shown("Ending"));
  EXPECT_FALSE(Shown("Animation"));
  EXPECT_EQ(EndingName(), "Into the Dark");
  EXPECT_EQ(overlay->Find("Ending/Picture")->GetComponent<Image>()->picture(), "endings/e3");
  EXPECT_THAT(world.TakeEffects(), ElementsAre("ui_ending_get"));
  EXPECT_EQ(world.record().endings, std::vector<int32_t>{3});
  ASSERT_TRUE(world.Stored("data").has_value());
  EXPECT_EQ(world.Stored("data")->endings, std::vector<int32_t>{3});
  // The save is made from the restored record, so it holds cut 2 and not cut 9 where the player
  // lost.
  EXPECT_EQ(world.Stored("data")->cutIndex, 2);
  // The pending ending is used up once it is recorded.
  EXPECT_EQ(ui->endingIndex, GameOverUI::kNoEnding);

  // Two more seconds are well past the one-second lock, so it is the open popup and not the timer
  // that holds this touch back.
  world.Advance(2.0);
  Touch();
  EXPECT_FALSE(Shown("Reward")) << "touches wait for the popup's button";
  ui->OnConfirmButtonTouched();
  EXPECT_TRUE(Shown("Reward"));
}

TEST_F(GameOverTest, AKnownEndingGoesStraightToTheContinueOffer) {
  PlayChapterTwo({3});
  GameOver(3);
  // Ending 3 is already in the record, so it never becomes pending, and the touch has only the
  // continue offer to open.
  EXPECT_EQ(ui->endingIndex, GameOverUI::kNoEnding);
  world.Advance(1.1);
  Touch();
  EXPECT_FALSE(Shown("Ending"));
  EXPECT_TRUE(Shown("Reward"));
  EXPECT_FALSE(world.Stored("data").has_value());

  // Restarting goes to the title from the chapter's start.
  world.record().cutIndex = 5;
  // The cut was moved to 5 just before, so reading 2 afterwards shows that the button restores the
  // snapshot itself and does not lean on the restore made at the game over.
  overlay->Find("Reward/Restart")->GetComponent<Button>()->Click();
  EXPECT_EQ(world.record().cutIndex, 2);
  // The scene change takes effect in the next frame, not inside the click.
  world.Frames(1);
  EXPECT_EQ(world.runtime->scenes().activeScene(), "Splash");
}

TEST_F(GameOverTest, WithoutTheChaptersSnapshotTheProgressStays) {
  // No snapshot is saved here, so there is nothing to restore: cut 9 stays and no error is
  // reported.
  world.record() = UserData(2, 9, 20, 4);
  GameOver(1);
  EXPECT_EQ(world.record().cutIndex, 9);
  EXPECT_THAT(world.errors, IsEmpty());
}

TEST_F(GameOverTest, TheClearScrollsTheCreditsThenGivesTheMainEndingOnce) {
  PlayChapterTwo();
  world.bus.dispatchEvent(E::GAME_CLEAR, nullptr);
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_TRUE(Shown("Credits"));
  EXPECT_FALSE(Shown("Animation"));
  // The credits are still short of their end at 59 s; the further 1.1 s reach 60.1 s, by which
  // time they rest at exactly 3000 and the ending popup is open.
  world.Advance(59.0);
  EXPECT_FALSE(Shown("Ending"));
  EXPECT_LT(overlay->Find("Credits")->rectTransform().anchoredPosition.y, 3000.0f);
  world.Advance(1.1);
  EXPECT_EQ(overlay->Find("Credits")->rectTransform().anchoredPosition.y, 3000.0f);
  EXPECT_TRUE(Shown("Ending"));
  EXPECT_EQ(EndingName(), "After the Rain");
  ASSERT_TRUE(world.Stored("data").has_value());
  // The main story's clear carries no ending number in its event; the overlay records it as ending
  // 8.
  EXPECT_EQ(world.Stored("data")->endings, std::vector<int32_t>{8});
  EXPECT_EQ(world.Stored("data")->cutIndex, 2) << "saved from the chapter's start";
  Touch();
  EXPECT_FALSE(Shown("Reward"));
}

TEST_F(GameOverTest, AClearSeenBeforeEndsInTheContinueOffer) {
  PlayChapterTwo({8});
  world.bus.dispatchEvent(E::GAME_CLEAR, nullptr);
  // The credits run their full time even for a known ending; only what follows them differs.
  world.Advance(60.1);
  EXPECT_FALSE(Shown("Ending"));
  EXPECT_TRUE(Shown("Reward"));
  EXPECT_FALSE(world.Stored("data").has_value());
}

TEST_F(GameOverTest, TheSideChapterClearRecordsItsEndingOnceAndErasesTheProgress) {
  world.record() = UserData(5, 30, 40, 0, {41}, {8});
  // Ending 11 arrives by the same event as a game over, but its popup opens at once, without
  // animation or touch. The progress goes back to chapter 0, cut 0 and 100 points, evidence 41 is
  // dropped, and 11 joins the endings already held.
  GameOver(11);
  EXPECT_TRUE(Shown("Ending"));
  EXPECT_FALSE(Shown("Animation"));
  EXPECT_EQ(EndingName(), "A Letter in June");
  EXPECT_EQ(world.record(), UserData(0, 0, 100, 0, {}, {8, 11}));
  ASSERT_TRUE(world.Stored("data").has_value());
  EXPECT_EQ(world.Stored("data")->endings, (std::vector<int32_t>{8, 11}));

  // The second time: no popup, the progress erased, the title without a save.
  world.store.DeleteKey("data");
  // The first clear erased the progress, so it is put back with 11 now known. The stored "data"
  // was deleted just before, so that a save made by the second clear would show.
  world.record() = UserData(5, 30, 40, 0, {41}, {8, 11});
  GameOver(11);
  EXPECT_EQ(world.record(), UserData(0, 0, 100, 0, {}, {8, 11}));
  world.Frames(1);
  EXPECT_EQ(world.runtime->scenes().activeScene(), "Splash");
  EXPECT_FALSE(world.Stored("data").has_value());
}

}  // namespace
}  // namespace cutline::testing
