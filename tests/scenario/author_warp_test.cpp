/*
 * Checks the author's jump to a chosen cut, from the typed target to the running game scene. A
 * target is parsed into chapter and cut or label, a label is looked up in the chapter's authoring
 * source, and Warp then checks the target, stores a fresh record and enters the game. Chapters
 * count from 1 in targets but from 0 in the record, while cuts count from 0 in both. The session
 * tests save an earlier run before Start, so that what is kept, replaced or left alone can be told
 * apart.
 */
#include "scenario/author_warp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/chapter_flag.h"
#include "core/game_manager.h"
#include "core/session_state.h"
#include "engine/scene_manager.h"
#include "scenario_world.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using E = EVENT_TYPE;

// Chapter 1 of two cuts, chapter 2 of five.
StoryContent WarpStory() {
  StoryContent story;
  story.chapters[0] = {{.background = "1", .text = "First."}, {.background = "1", .text = "Two."}};
  story.Fill(1, 5, "3");
  return story;
}

// A saved game of an earlier run: in chapter 3, two endings collected, a
// story flag on.
void SaveEarlierRun(ScenarioWorld& world) {
  world.SaveRecord(UserData(2, 40, 50, 7, {8}, {4, 5}));
  world.store.SetInt("FIND_CAT_SNACKS", 1);
}

TEST(AuthorWarp, ParsesChapterAndCutOrLabel) {
  EXPECT_EQ(AuthorWarp::ParseTarget("2:15"), (WarpTarget{2, 15, ""}));
  EXPECT_EQ(AuthorWarp::ParseTarget("6:0"), (WarpTarget{6, 0, ""}));
  // The @ marks a label; the cut stays 0 until ResolveLabel fills it in.
  EXPECT_EQ(AuthorWarp::ParseTarget("1:@interrogation"), (WarpTarget{1, 0, "interrogation"}));
  for (const char* bad : {"2", "x:1", "2:-1", "2:", "2:@", ":3", "2:3:4", "2:three"}) {
    EXPECT_THROW(AuthorWarp::ParseTarget(bad), WarpError) << bad;
  }
  EXPECT_EQ(AuthorWarp::ParseEvidences("3,5"), (std::vector<int32_t>{3, 5}));
  // An empty item between commas is refused and not skipped.
  EXPECT_THROW(AuthorWarp::ParseEvidences("3,,5"), WarpError);
  EXPECT_THROW(AuthorWarp::ParseEvidences("-1"), WarpError);
}

TEST(AuthorWarp, ALabelIsFoundInTheChaptersAuthoringSource) {
  StoryFolder sources(StoryContent(), {});
  sources.files["text/chapter1.json"] =
      R"({"cutList": [{"text": "a"}, {"at": 5, "label": "hall", "text": "b"}]})";
  // The label's entry is second in the list, but its "at" of 5 decides the cut. The resolved
  // target has its label cleared.
  EXPECT_EQ(AuthorWarp::ResolveLabel({1, 0, "hall"}, sources), (WarpTarget{1, 5, ""}));
  // A target without a label passes through unchanged, even though chapter 2 has no source in this
  // folder; the same chapter with a label throws below.
  EXPECT_EQ(AuthorWarp::ResolveLabel({2, 3, ""}, sources), (WarpTarget{2, 3, ""}));
  try {
    AuthorWarp::ResolveLabel({1, 0, "attic"}, sources);
    ADD_FAILURE() << "an unknown label was accepted";
  } catch (const WarpError& error) {
    EXPECT_EQ(std::string(error.what()),
              "chapter 1 has no cut labelled \"attic\" in memory:text/chapter1.json");
  }
  EXPECT_THROW(AuthorWarp::ResolveLabel({2, 0, "hall"}, sources), WarpError);
}

TEST(AuthorWarp, WarpInstallsTheRecordAndEntersAsAContinuedGame) {
  ScenarioWorld world(WarpStory());
  SaveEarlierRun(world);
  world.Start(false);
  AuthorWarp::Warp(*world.runtime, {2, 3, ""}, {1, 9});

  // Target chapter 2 becomes index 1. Points return to 100, the given evidences replace the held
  // 8, and the endings 4 and 5 carry over.
  const UserData expected(1, 3, 100, 0, {1, 9}, {4, 5});
  EXPECT_EQ(world.record(), expected);
  EXPECT_EQ(world.Stored("data"), expected);
  // The story flag of the earlier run survives a warp, both in the session and in the store.
  EXPECT_TRUE(ChapterFlag::IsFlagOn(FLAGS::FIND_CAT_SNACKS));
  EXPECT_EQ(world.store.GetInt("FIND_CAT_SNACKS"), 1);
  EXPECT_TRUE(SessionState::splash);

  world.log.Clear();
  world.Frames(2);  // the game scene loads and its builder starts
  EXPECT_EQ(world.runtime->scenes().activeScene(), "Game");
  EXPECT_THAT(world.log.Take(), ElementsAre("FADE_OUT true", "SHOW_CHAPTER_FLOW"));
  // The builder jumps to the cut only after the chapter flow shown on entry, so time has to pass
  // before the two events appear.
  world.Advance(3.5);
  EXPECT_THAT(world.log.Lines({E::JUMP_CUT, E::BUILD_CURRENT_CUT}),
              ElementsAre("JUMP_CUT 3", "BUILD_CURRENT_CUT cut 3"));
  EXPECT_THAT(world.errors, IsEmpty());
}

TEST(AuthorWarp, ARefusedWarpChangesNothing) {
  struct Case {
    WarpTarget target;
    std::vector<int32_t> evidences;
    const char* message;
  };
  // The cut cases sit at and beyond the limit: with five cuts, 4 is the last and 5 is refused. In
  // the last case evidence 1 exists, yet the unknown 99 beside it refuses the whole warp.
  const Case cases[] = {
      {{7, 0, ""}, {}, "chapter 7 does not exist: the story has chapters 1-6"},
      {{0, 0, ""}, {}, "chapter 0 does not exist: the story has chapters 1-6"},
      {{2, 5, ""}, {}, "chapter 2 has 5 cuts (0-4): cut 5 does not exist"},
      {{1, 9, ""}, {}, "chapter 1 has 2 cuts (0-1): cut 9 does not exist"},
      {{2, 1, ""}, {1, 99}, "evidence 99 does not exist"},
  };
  for (const Case& c : cases) {
    ScenarioWorld world(WarpStory());
    SaveEarlierRun(world);
    world.Start(false);
    const UserData before = world.record();
    // Commits are counted as well as the text compared, because writing the same record again
    // would leave the text equal.
    const int commits = world.store.commitCount();
    const std::string stored = world.store.GetString("data");
    try {
      AuthorWarp::Warp(*world.runtime, c.target, c.evidences);
      ADD_FAILURE() << "accepted " << c.message;
    } catch (const WarpError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
    EXPECT_EQ(world.record(), before);
    EXPECT_EQ(world.store.commitCount(), commits);
    EXPECT_EQ(world.store.GetString("data"), stored);
    EXPECT_FALSE(world.runtime->scenes().loadPending());
  }
}

TEST(AuthorWarp, NewGameErasesKeepsTheEndingsAndBuildsCutZeroAtOnce) {
  ScenarioWorld world(WarpStory());
  SaveEarlierRun(world);
  world.Start(false);
  AuthorWarp::NewGame(*world.runtime);
  // Unlike a warp to a later cut, a new game starts from an empty record; only the endings remain.
  const UserData expected(0, 0, 100, 0, {}, {4, 5});
  EXPECT_EQ(world.record(), expected);
  EXPECT_EQ(world.Stored("data"), expected);

  world.log.Clear();
  world.Frames(2);
  // The chapter flow is included in the filter so that its absence is checked too: cut 0 is built
  // within two frames, without the wait of a continued game.
  EXPECT_THAT(world.log.Lines({E::SHOW_CHAPTER_FLOW, E::BUILD_CURRENT_CUT}),
              ElementsAre("BUILD_CURRENT_CUT cut 0"));
  EXPECT_TRUE(SessionState::splash);
}

}  // namespace
}  // namespace cutline::testing
