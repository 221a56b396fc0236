/*
 * Runs the debug options against whole scenario sessions and checks what they do to the live
 * record, the key-value store and the log. The chapter options and RestartTest look up a snapshot
 * by key in the store and apply it over the current progress, keeping endings and last visit. An
 * option that cannot do its work logs one line and leaves the record as it was.
 * SROptions::Current() is one shared object that is given no session, so a test has to start its
 * world before it calls an option that needs one.
 */
#include "diagnostics/sr_options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/chapter_flag.h"
#include "core/game_manager.h"
#include "core/session_state.h"
#include "diagnostics/chapter_debug_button.h"
#include "diagnostics/diagnostics_components.h"
#include "engine/button.h"
#include "engine/layout_library.h"
#include "frontend/game_ui_manager.h"
#include "scenario_world.h"

namespace cutline {
namespace {

using ::testing::AnyOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::ScenarioWorld;
using testing::StoryContent;

// Chapter index 1 ends on its second cut; chapter index 2 starts with the
// "Start" command that takes its snapshot.
StoryContent ChapterThreeStory() {
  StoryContent story;
  story.chapters[1] = {{.background = "5", .text = "Last words."},
                       {.background = "5", .text = "The end.", .flag = "End"}};
  story.chapters[2] = {{.background = "3", .text = "July 23.", .flag = "Start", .value = "2"}};
  story.Fill(2, 8);
  return story;
}

TEST(SROptions, ListsTheTenOptionsInDeclarationOrderWithTheirCategories) {
  std::vector<std::pair<std::string, std::string>> listed;
  for (const SROptions::Option& option : SROptions::Options()) {
    listed.emplace_back(option.name, option.category);
  }
  EXPECT_THAT(
      listed,
      ElementsAre(std::pair("ShowLoading", "Ad"), std::pair("RestartTest", "Ad"),
                  std::pair("ShowInterstitial", "Ad"), std::pair("ShowRewarded", "Ad"),
                  std::pair("NextChapter", "NextChapter"), std::pair("ClearData", "ClearData"),
                  std::pair("Chapter2", "Chapter2"), std::pair("Chapter3", "Chapter3"),
                  std::pair("Chapter4", "Chapter4"), std::pair("Chapter5", "Chapter5")));
  // An option carries a pointer to the member function it runs, and the lookup by name is
  // case-sensitive.
  EXPECT_EQ(SROptions::FindOption("Chapter4")->run, &SROptions::Chapter4);
  EXPECT_EQ(SROptions::FindOption("chapter4"), nullptr);
  EXPECT_EQ(&SROptions::Current(), &SROptions::Current());
}

TEST(SROptions, OnPropertyChangedRaisesPropertyChangedWithTheOptionsAndTheName) {
  std::vector<std::string> seen;
  SROptions& options = SROptions::Current();
  // The listener captures local variables by reference on an object that outlives the test, so it
  // has to be removed before the test ends.
  auto id = options.PropertyChanged.AddListener([&](SROptions& sender, const std::string& name) {
    EXPECT_EQ(&sender, &options);
    seen.push_back(name);
  });
  options.OnPropertyChanged("Speed");
  options.PropertyChanged.RemoveListener(id);
  EXPECT_THAT(seen, ElementsAre("Speed"));
}

TEST(SROptions, Chapter3RestoresTheSnapshotTakenWhenChapterIndex2Started) {
  ScenarioWorld world(ChapterThreeStory());
  // Saved before Start, so the session resumes at the first cut of chapter index 1, one tap away
  // from the cut flagged "End".
  world.SaveRecord(UserData(1, 0, 100, 0));
  world.Start();
  world.Advance(3.6);  // the chapter card of a resumed game
  world.Tap();         // to the chapter's end, then its card
  world.Advance(3.6);
  // Stops here if the story never reached the "Start" command, because the restore below would
  // then have nothing to apply.
  ASSERT_TRUE(world.Stored("capture2"));

  // This is a reference to the live record. The restore writes into the same object, so the
  // expectations below see its result.
  UserData& record = world.record();
  record.cutIndex = 6;
  record.suspicionPoint = 40;
  record.evidences = {8, 9};
  record.endings = {3};
  record.lastVisit = 7;
  // Option names count chapters from one, while indices and snapshot keys count from zero:
  // Chapter3 restores "capture2", which holds chapter index 2.
  SROptions::Current().Chapter3();
  EXPECT_EQ(record.chapterIndex, 2);
  EXPECT_EQ(record.cutIndex, 0);
  EXPECT_EQ(record.suspicionPoint, 100);
  EXPECT_THAT(record.evidences, IsEmpty());
  // What a snapshot never replaces.
  EXPECT_THAT(record.endings, ElementsAre(3));
  EXPECT_EQ(record.lastVisit, 7);
}

TEST(SROptions, ChapterOptionsWithoutTheirSnapshotChangeNothingAndSaySo) {
  ScenarioWorld world(ChapterThreeStory());
  world.SaveRecord(UserData(1, 4, 70, 0, {2}));
  world.Start();
  // A copy, since record() hands out the live object and a reference would compare it with itself.
  const UserData before = world.record();
  world.errors.clear();
  SROptions::Current().Chapter3();
  SROptions::Current().RestartTest();
  EXPECT_EQ(world.record(), before);
  ASSERT_EQ(world.errors.size(), 2u);
  EXPECT_THAT(world.errors[0], HasSubstr("no snapshot \"capture2\""));
  EXPECT_THAT(world.errors[1], HasSubstr("no snapshot \"last_select_point\""));
}

TEST(SROptions, AnUnreadableSnapshotIsReportedAndLeavesTheProgress) {
  ScenarioWorld world(ChapterThreeStory());
  world.store.SetString("capture3", "not a record");
  world.Start(false);
  const UserData before = world.record();
  world.errors.clear();
  SROptions::Current().Chapter4();
  EXPECT_EQ(world.record(), before);
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_THAT(world.errors[0], HasSubstr("\"capture3\""));
}

TEST(SROptions, RestartTestRestoresTheLastDecision) {
  ScenarioWorld world(ChapterThreeStory());
  world.Start(false);
  // The first assignment is what SaveJson stores under the key, and the second is the later
  // progress to be undone. Afterwards the evidences are back to {8} and the return index to 12,
  // but ending 1 stays although the snapshot was taken without it.
  world.record() = UserData(2, 30, 60, 12, {8});
  world.game().SaveJson("last_select_point");
  world.record() = UserData(2, 41, 10, 0, {8, 9}, {1});
  SROptions::Current().RestartTest();
  EXPECT_EQ(world.record(), UserData(2, 30, 60, 12, {8}, {1}));
}

TEST(SROptions, NextChapterStepsTheChapterUpToTheLastTheContentHolds) {
  ScenarioWorld world(ChapterThreeStory());
  world.Start(false);
  world.record().cutIndex = 9;
  SROptions::Current().NextChapter();
  EXPECT_EQ(world.record().chapterIndex, 1);
  // Just the chapter index moves; the cut is not set back to the chapter's start.
  EXPECT_EQ(world.record().cutIndex, 9);

  // From the last chapter the step would lead to index 6, which the content lacks, so the index
  // stays and the message names the one refused.
  world.record().chapterIndex = GameManager::kSideChapterIndex;
  world.errors.clear();
  SROptions::Current().NextChapter();
  EXPECT_EQ(world.record().chapterIndex, GameManager::kSideChapterIndex);
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_THAT(world.errors[0], HasSubstr("no chapter index 6"));
}

TEST(SROptions, ClearDataThenARestartIsAFirstLaunch) {
  // Kept in a variable because two worlds use it: one to clear, and one to play the launch that
  // follows.
  StoryContent story = ChapterThreeStory();
  ScenarioWorld world(story);
  world.SaveRecord(UserData(2, 5, 80, 0, {8}, {1}));
  world.store.SetString("key_fl", "true");
  world.store.SetString("capture2", "anything");
  world.store.SetInt("Rated", 1);
  world.Start();
  SessionState::splash = true;  // playing, so a pause saves
  ChapterFlag::SetFlagTrue(FLAGS::GET_COIN);

  SROptions::Current().ClearData();
  // The progress, the first-launch mark, the snapshot and the "Rated" number set above must all be
  // gone, not just the record.
  EXPECT_THAT(world.store.Keys(), IsEmpty());
  // The pause on the way out writes the sound settings only.
  world.runtime->SetPaused(true);
  // Each also holds for an empty list, so this limits which keys may come back and does not demand
  // that they do.
  EXPECT_THAT(world.store.Keys(), Each(AnyOf("key_sfx", "key_music")));

  // The next run over what the store now holds.
  ScenarioWorld next(story);
  for (const std::string& key : world.store.Keys()) {
    // Reading the values as integers is enough, because the check above leaves no keys but the two
    // sound settings.
    next.store.SetInt(key, world.store.GetInt(key));
  }
  // The old runtime goes before the second session starts, so that the two never run side by side.
  world.runtime.reset();
  next.Start();
  EXPECT_TRUE(next.game().IsFirstLaunch());
  EXPECT_FALSE(next.game().hasPlayerData());
  EXPECT_EQ(next.record(), UserData());
}

TEST(SROptions, OptionsWhoseServiceIsMissingOnlySaySo) {
  ScenarioWorld world(ChapterThreeStory());
  world.Start(false);
  const UserData before = world.record();
  world.errors.clear();
  SROptions::Current().ShowLoading();
  SROptions::Current().ShowInterstitial();
  SROptions::Current().ShowRewarded();
  EXPECT_EQ(world.record(), before);
  ASSERT_EQ(world.errors.size(), 3u);
  // The log keeps the order of the calls, so each line can be matched to its option by position.
  EXPECT_THAT(world.errors[0], HasSubstr("ShowLoading: the game has no loading overlay"));
  EXPECT_THAT(world.errors[1], HasSubstr("ShowInterstitial: the game has no ad network manager"));
  EXPECT_THAT(world.errors[2], HasSubstr("ShowRewarded: the game has no ad network manager"));
}

TEST(SROptions, ShowLoadingShowsTheGameUiManagersOverlay) {
  ScenarioWorld world(ChapterThreeStory());
  world.Start(false);
  Node& ui = world.runtime->CreateNode("GameUI");
  GameUIManager& manager = ui.AddComponent<GameUIManager>();
  Node& panel = ui.CreateChild("LoadingPanel");
  manager.loadingPanel = &panel;
  world.Frames(1);
  // Makes sure that the overlay is hidden to begin with; otherwise the last expectation could hold
  // without ShowLoading doing anything.
  ASSERT_FALSE(panel.activeSelf());
  SROptions::Current().ShowLoading();
  EXPECT_TRUE(panel.activeSelf());
}

TEST(SROptions, WithoutASessionTheProgressOptionsOnlySaySo) {
  // No game manager: the facade writes to standard error.
  ::testing::internal::CaptureStderr();
  // No world is created in this test, so the options meet no session. Chapter2 passes on chapter
  // index 1, the number seen in the second message.
  SROptions::Current().NextChapter();
  SROptions::Current().Chapter2();
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(err, HasSubstr("NextChapter: no game session is running"));
  EXPECT_THAT(err, HasSubstr("OnChangeUserData(1): no game session is running"));
}

TEST(ChapterDebugButton, AButtonInASceneJumpsToTheChaptersSnapshot) {
  ScenarioWorld world(ChapterThreeStory());
  // The layout below names its component by type text, so the type must be registered before the
  // layout is instantiated.
  RegisterDiagnosticsComponents(world.runtime->components());
  world.Start(false);
  world.record() = UserData(3, 0, 100, 0, {16});
  world.game().SaveJson("capture3");
  // Moves the progress away from the stored snapshot in chapter, cut, suspicion and evidences, so
  // a click that did nothing would be noticed.
  world.record() = UserData(4, 77, 20, 0, {24, 25});
  // The click entry names a method and an argument instead of binding code. The argument 3 is a
  // chapter index, so the click restores "capture3", the same snapshot that the Chapter4 option
  // uses.
  const Prefab& layout = world.runtime->layouts().AddPrefab(
      "JumpButton",
      R"({"name": "Jump", "components": [{"type": "ChapterDebugButton"},
          {"type": "Button", "onClick": [{"method": "OnChangeUserData", "argument": 3}]}]})");
  Node& jump = world.runtime->Instantiate(layout);
  jump.GetComponent<Button>()->Click();
  EXPECT_EQ(world.record(), UserData(3, 0, 100, 0, {16}));
}

}  // namespace
}  // namespace cutline
