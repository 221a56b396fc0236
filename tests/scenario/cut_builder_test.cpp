/*
 * Drives the cut builder through a scenario world from a hand-written story and checks what it
 * sends, in order. Start either builds cut 0 at once or, with a saved record, shows the chapter
 * card and jumps after 3.5 seconds. From there a tap runs the enrolled actions, which step to the
 * next cut or fade onto it. Time is moved with Advance, so a delay can be checked just before its
 * end and at its end. Pagination::locked is shared state that blocks taps while a fade or a
 * chapter change is under way.
 */
#include "scenario/cut_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/chapter_flag.h"
#include "core/game_manager.h"
#include "scenario/flag_checker.h"
#include "scenario/pagination.h"
#include "scenario_world.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using E = EVENT_TYPE;

// Speakers of the shared character sheet.
constexpr const char* kMiro = "강미로";        // character 3
constexpr const char* kHaram = "윤하람";       // character 1
constexpr const char* kSeojin = "한서진(나)";  // character 0, the protagonist

// Chapter 1 of the loop-of-play story: every part of a cut, a step on the
// same background, a door, the dark screen, a plain fade and a silent delay.
StoryContent LoopStory() {
  StoryContent story;
  // The tests address these cuts by position, and the background of each one decides how the move
  // onto it looks. A cut put in the middle shifts the expected transitions.
  story.chapters[0] = {
      {.background = "1",
       .character = kMiro,
       .emotion = "Idle",
       .focus = "4",
       .photo = "5",
       .text = "Welcome.",
       .hint = "2",
       .flag = "SFX,Point",
       .value = "door_knock,3",
       .track = "6"},
      {.background = "1", .character = kHaram, .emotion = "Doubt", .text = "Same room."},
      {.background = "6", .text = "A door room."},
      {.background = "2", .text = "Dark."},
      {.background = "5", .text = "A plain fade."},
      {.background = "5", .text = "", .flag = "Delay", .value = "1.5"},
      {.background = "5", .text = "After the wait."},
  };
  return story;
}

TEST(CutBuilder, NewGameBuildsCutZeroAtOnceWithEveryPartInOrder) {
  ScenarioWorld world(LoopStory());
  world.Start();
  // The builder sends its own events; the checker sends what commands cause.
  const std::vector<EventLog::Entry>& entries = world.log.entries();
  // The size is asserted first because entries 8 and 10 are read by index. Entry 8 is the first
  // CREATE_FLAG, sent by the builder, and entry 10 is SET_POINT, the checker's answer to Point.
  // The reference points into the live log, so this must come before Take empties it.
  ASSERT_EQ(entries.size(), 14u);
  EXPECT_EQ(entries[0].sender, &world.builder());
  EXPECT_EQ(entries[8].sender, &world.builder());
  EXPECT_EQ(entries[10].sender, FlagChecker::Instance());
  // Neither SFX nor Point closes the cut, so a NONE flag follows them and enrolls Next. The track
  // leaves no line here.
  EXPECT_THAT(
      world.log.Take(),
      ElementsAre("BUILD_CURRENT_CUT cut 0", "CLEAR_TOUCH_EVENT", "SHOW_CHARACTER_MODEL model 3 0",
                  "SHOW_HINT \"2\"", "SHOW_BACKGROUND 1", "SET_FOCUS 4", "SHOW_PHOTO 5",
                  "SHOW_TEXT_BOX text \"강미로\" \"Welcome.\"",
                  "CREATE_FLAG SFX \"door_knock\" cut 0", "CREATE_FLAG Point \"3\" cut 0",
                  "SET_POINT 3", "ENROLL_TOUCH_EVENT Idle", "CREATE_FLAG NONE \"\" cut 0",
                  "ENROLL_TOUCH_EVENT Next"));
  EXPECT_THAT(world.TakeEffects(), ElementsAre("door_knock"));
  EXPECT_EQ(world.game().GetCurrentCutIndex(), 0);
  EXPECT_THAT(world.errors, IsEmpty());
}

TEST(CutBuilder, ResumedGameShowsTheCardThenJumpsAndRestoresThePortrait) {
  StoryContent story = LoopStory();
  // Cut 2 has no character of its own, so its portrait is model -1 -1. Before that the builder
  // restores Miro from cut 0 as model 3 5, character 3 with the index of the emotion Mad.
  story.chapters[1] = {
      {.background = "3", .character = kMiro, .emotion = "Mad", .text = "Miro is angry."},
      {.background = "3", .character = kSeojin, .emotion = "Idle", .text = "I wait."},
      {.background = "3", .text = "Narration.", .flag = "Stop"},
  };
  ScenarioWorld world(story);
  world.SaveRecord(UserData(1, 2, 80, 0));
  world.Start();
  EXPECT_THAT(world.log.Take(), ElementsAre("FADE_OUT true", "SHOW_CHAPTER_FLOW"));
  EXPECT_FALSE(Pagination::locked);  // the resume does not lock input

  world.Advance(3.4);
  EXPECT_THAT(world.log.Take(), IsEmpty());
  world.Advance(0.1);
  // Cut 1 is the protagonist: the last portrait on this background is Miro's.
  EXPECT_THAT(
      world.log.Lines({E::JUMP_CUT, E::BUILD_CURRENT_CUT, E::SHOW_CHARACTER_MODEL, E::FADE_IN}),
      ElementsAre("JUMP_CUT 2", "BUILD_CURRENT_CUT cut 2", "SHOW_CHARACTER_MODEL model 3 5",
                  "SHOW_CHARACTER_MODEL model -1 -1", "FADE_IN"));
}

TEST(CutBuilder, OnlyTheFirstBuiltCutLooksBackForAPortrait) {
  StoryContent story;
  // Cuts 1 and 2 share the background of cut 0, so a look back from cut 1 would find Miro; the
  // expected -1 -1 shows that none took place.
  story.chapters[0] = {
      {.background = "3", .character = kMiro, .emotion = "Idle", .text = "One."},
      {.background = "3", .text = "Two."},
      {.background = "3", .text = "Three."},
  };
  ScenarioWorld world(story);
  world.Start();
  world.log.Clear();
  world.Tap();  // cut 1: not the first build any more
  EXPECT_THAT(world.log.Lines({E::SHOW_CHARACTER_MODEL}),
              ElementsAre("SHOW_CHARACTER_MODEL model -1 -1"));
}

TEST(CutBuilder, ResumeInChapterFourAfterTheMedicineSkipsToCut111) {
  struct Case {
    int cut;
    std::vector<int32_t> evidences;
    int expected;
  };
  // With evidence 19, the saved cuts 100 and 109 both resume at 111. Cut 110 stays at 110, and
  // evidence 18 alone changes nothing.
  const Case cases[] = {
      {100, {19}, 111},
      {109, {18, 19}, 111},
      {110, {19}, 110},
      {100, {18}, 100},
  };
  for (const Case& c : cases) {
    StoryContent story;
    story.Fill(3, 120);
    ScenarioWorld world(story);
    world.SaveRecord(UserData(3, c.cut, 100, 0, c.evidences));
    world.Start();
    world.Advance(3.5);
    EXPECT_EQ(world.game().GetCurrentCutIndex(), c.expected) << "cut " << c.cut;
    EXPECT_THAT(world.log.Lines({E::JUMP_CUT}),
                ElementsAre("JUMP_CUT " + std::to_string(c.expected)));
  }
}

TEST(CutBuilder, NextStepsOnTheSameBackgroundAndFadesOntoAnother) {
  struct Case {
    int from;
    bool fades;
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      {0, false, {}},            // background 1 to 1
      {1, true, {"exit_door"}},  // onto the door background 6
      {2, false, {}},            // onto the dark screen 2: never a fade
      {3, true, {}},             // onto 5: a fade without the door
  };
  for (const Case& c : cases) {
    ScenarioWorld world(LoopStory());
    world.Start();
    // The jump puts the builder on the starting cut; the sounds and lines it causes are dropped so
    // that only the tap is measured.
    world.bus.dispatchEvent(E::JUMP_CUT, nullptr, c.from);
    world.TakeEffects();
    world.log.Clear();
    ASSERT_TRUE(world.Tap());
    EXPECT_EQ(Pagination::locked, c.fades) << "from " << c.from;
    EXPECT_EQ(world.TakeEffects(), c.sounds) << "from " << c.from;
    if (!c.fades) {
      EXPECT_EQ(world.log.Take().front(), "SHOW_NEXT_CUT");
      EXPECT_EQ(world.game().GetCurrentCutIndex(), c.from + 1);
      continue;
    }
    EXPECT_THAT(world.log.Take(), ElementsAre("FADE_OUT"));
    // The passage takes 0.4 seconds: at 0.38 the old cut is still current and input is locked, and
    // 0.02 more ends both.
    world.Advance(0.38);
    EXPECT_TRUE(Pagination::locked);
    EXPECT_EQ(world.game().GetCurrentCutIndex(), c.from);
    world.Advance(0.02);
    EXPECT_FALSE(Pagination::locked);
    // On a fade the new cut comes through JUMP_CUT and not SHOW_NEXT_CUT, and it is built before
    // FADE_IN.
    std::vector<std::string> lines = world.log.Take();
    EXPECT_EQ(lines.front(), "JUMP_CUT " + std::to_string(c.from + 1));
    EXPECT_EQ(lines.back(), "FADE_IN");
    EXPECT_EQ(world.game().GetCurrentCutIndex(), c.from + 1);
  }
}

TEST(CutBuilder, ACutWithoutTextStopsAtOnceAndDelayMovesOnByItself) {
  ScenarioWorld world(LoopStory());
  world.Start();
  world.log.Clear();
  world.bus.dispatchEvent(E::JUMP_CUT, nullptr, 5);
  // For an empty text the four HIDE events, the same ones a Stop tap sends, go out during the
  // build, before the cut's commands run.
  EXPECT_THAT(world.log.Take(),
              ElementsAre("JUMP_CUT 5", "BUILD_CURRENT_CUT cut 5", "CLEAR_TOUCH_EVENT",
                          "SHOW_CHARACTER_MODEL model -1 -1", "SHOW_BACKGROUND 5",
                          "HIDE_CHARACTER_MODEL", "HIDE_TEXT_BOX", "HIDE_PHOTO", "HIDE_SKIP",
                          "CREATE_FLAG Delay \"1.5\" cut 5", "ENROLL_TOUCH_EVENT Idle",
                          "CREATE_FLAG NONE \"\" cut 5", "ENROLL_TOUCH_EVENT Next"));
  world.Advance(1.45);
  EXPECT_EQ(world.game().GetCurrentCutIndex(), 5);
  world.Advance(0.05);
  EXPECT_EQ(world.game().GetCurrentCutIndex(), 6);
  EXPECT_EQ(world.log.Take().front(), "SHOW_NEXT_CUT");
}

// A chapter that ends on its second cut, and the next one.
StoryContent EndStory(int chapterIndex) {
  StoryContent story;
  story.chapters[chapterIndex] = {{.background = "5", .text = "Last words."},
                                  {.background = "5", .text = "The end.", .flag = "End"}};
  // Index 5 is the last chapter and gets no successor, which the refusal test relies on. The value
  // of Start is fixed at 1, which fits the call with chapterIndex 0.
  if (chapterIndex < 5) {
    story.chapters[chapterIndex + 1] = {
        {.background = "3", .text = "Next chapter.", .flag = "Start", .value = "1"}};
  }
  return story;
}

TEST(CutBuilder, EndMovesToTheNextChapterThroughTheCard) {
  ScenarioWorld world(EndStory(0));
  world.Start();
  world.record().evidences = {3, 4};
  world.log.Clear();
  world.Tap();
  std::vector<std::string> lines = world.log.Take();
  // The build of cut 1 writes lines of its own first, so only the last six are compared. End runs
  // inside that build, which is why NONE and Next for the old cut still follow SHOW_CHAPTER_FLOW
  // while the record already stands in chapter index 1.
  ASSERT_GE(lines.size(), 6u);
  EXPECT_THAT(
      std::vector(lines.end() - 6, lines.end()),
      ElementsAre("CREATE_FLAG End \"\" cut 1", "CHAPTER_END", "FADE_OUT", "SHOW_CHAPTER_FLOW",
                  "CREATE_FLAG NONE \"\" cut 1", "ENROLL_TOUCH_EVENT Next"));
  // The old cut's Next is still enrolled, so the lock alone keeps a tap from running it during the
  // card.
  EXPECT_TRUE(Pagination::locked);
  EXPECT_EQ(world.record().chapterIndex, 1);
  EXPECT_EQ(world.record().cutIndex, 0);
  EXPECT_THAT(world.record().evidences, IsEmpty());
  EXPECT_FALSE(world.Tap());  // input waits for the card

  world.Advance(3.45);
  EXPECT_THAT(world.log.Take(), IsEmpty());
  world.Advance(0.05);
  EXPECT_FALSE(Pagination::locked);
  lines = world.log.Take();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "JUMP_CUT 0");
  EXPECT_EQ(lines[1], "BUILD_CURRENT_CUT cut 0");
  EXPECT_THAT(lines, ::testing::Contains("CREATE_FLAG Start \"1\" cut 0"));
  EXPECT_EQ(lines.back(), "FADE_IN");
  // The new chapter's start took its snapshot.
  ASSERT_TRUE(world.Stored("capture1"));
  EXPECT_EQ(world.Stored("capture1")->chapterIndex, 1);
}

TEST(CutBuilder, EndInTheLastChapterIsRefusedAndKeepsTheRecord) {
  ScenarioWorld world(EndStory(5));
  world.SaveRecord(UserData(5, 0, 100, 0, {32}));
  world.Start();
  world.Advance(3.5);
  // This tap builds cut 1, whose End finds no next chapter. The evidence must survive and the lock
  // must not be taken, since no card comes to release it.
  world.Tap();
  EXPECT_EQ(world.record().chapterIndex, 5);
  EXPECT_EQ(world.record().cutIndex, 1);
  EXPECT_THAT(world.record().evidences, ElementsAre(32));
  EXPECT_FALSE(Pagination::locked);
  ASSERT_EQ(world.errors.size(), 1u) << ::testing::PrintToString(world.errors);
  EXPECT_THAT(world.errors[0], HasSubstr("no chapter after chapter index 5"));
}

TEST(CutBuilder, CommandsAndChoicesDecideTheClosingFlag) {
  struct Case {
    const char* what;
    CutSpec cut;
    std::vector<std::string> flags;  // CREATE_FLAG and ENROLL_TOUCH_EVENT lines
  };
  // A missing value becomes an empty string, which Point cannot read, so Point enrolls nothing. A
  // name with a leading space matches no command and turns into NONE, which gives NONE twice with
  // the closing one. Stop, Jump and a choice each take the place of the closing NONE.
  const Case cases[] = {
      {"nothing", {.text = "a"}, {"CREATE_FLAG NONE \"\" cut 0", "ENROLL_TOUCH_EVENT Next"}},
      {"a choice", {.text = "a", .select = "1,3,5"}, {"ENROLL_TOUCH_EVENT action"}},
      {"stop and a sound",
       {.text = "a", .flag = "Stop,SFX", .value = ",door_knock"},
       {"CREATE_FLAG Stop \"\" cut 0", "ENROLL_TOUCH_EVENT Stop",
        "CREATE_FLAG SFX \"door_knock\" cut 0"}},
      {"a jump",
       {.text = "a", .flag = "Jump", .value = "0"},
       {"CREATE_FLAG Jump \"0\" cut 0", "ENROLL_TOUCH_EVENT action"}},
      {"a leading space",
       {.text = "a", .flag = " Stop"},
       {"CREATE_FLAG NONE \"\" cut 0", "ENROLL_TOUCH_EVENT Next", "CREATE_FLAG NONE \"\" cut 0",
        "ENROLL_TOUCH_EVENT Next"}},
      {"fewer values than commands",
       {.text = "a", .flag = "Panel,Point", .value = "2"},
       {"CREATE_FLAG Panel \"2\" cut 0", "CREATE_FLAG Point \"\" cut 0",
        "CREATE_FLAG NONE \"\" cut 0", "ENROLL_TOUCH_EVENT Next"}},
  };
  for (const Case& c : cases) {
    StoryContent story;
    story.chapters[0] = {c.cut};
    ScenarioWorld world(story);
    world.Start();
    EXPECT_EQ(world.log.Lines({E::CREATE_FLAG, E::ENROLL_TOUCH_EVENT}), c.flags) << c.what;
  }
}

TEST(CutBuilder, HintMinusOneHidesTheNotice) {
  StoryContent story;
  // The hint -1 sends HIDE_HINT in place of SHOW_HINT, with the text still as its argument.
  story.chapters[0] = {{.text = "a", .hint = "-1"}};
  ScenarioWorld world(story);
  world.Start();
  EXPECT_THAT(world.log.Lines({E::SHOW_HINT, E::HIDE_HINT}), ElementsAre("HIDE_HINT \"-1\""));
}

TEST(CutBuilder, AnUnreadablePartIsLoggedAndTheRestOfTheCutGoesOn) {
  StoryContent story;
  // One bad entry drops the whole choice: "1,b" enrolls nothing, not even for its readable 1. The
  // bad background stops neither the focus nor the text.
  story.chapters[0] = {{.background = "x1", .focus = "2", .text = "a", .select = "1,b"}};
  ScenarioWorld world(story);
  world.Start();
  EXPECT_THAT(
      world.log.Lines({E::SHOW_BACKGROUND, E::SET_FOCUS, E::SHOW_TEXT_BOX, E::ENROLL_TOUCH_EVENT}),
      ElementsAre("SET_FOCUS 2", "SHOW_TEXT_BOX text \"\" \"a\""));
  ASSERT_EQ(world.errors.size(), 2u);
  EXPECT_THAT(world.errors[0], HasSubstr("chapter index 0 cut 0, background: background \"x1\""));
  EXPECT_THAT(world.errors[1], HasSubstr("select entry \"b\" is not a decimal integer"));
}

TEST(CutBuilder, AMoveToACutThatDoesNotExistIsRefused) {
  StoryContent story;
  story.chapters[0] = {{.text = "a"}, {.text = "b"}};
  ScenarioWorld world(story);
  world.Start();
  // Valid cuts are 0 and 1. The jump to 7 is refused, the jump to 1 succeeds, and the step from
  // there to cut 2 is refused, so cut 1 stays current.
  world.bus.dispatchEvent(E::JUMP_CUT, nullptr, 7);
  world.bus.dispatchEvent(E::JUMP_CUT, nullptr, 1);
  world.bus.dispatchEvent(E::SHOW_NEXT_CUT);
  EXPECT_EQ(world.game().GetCurrentCutIndex(), 1);
  ASSERT_EQ(world.errors.size(), 2u);
  EXPECT_THAT(world.errors[0], HasSubstr("cut 7 does not exist (the chapter has 2 cuts)"));
  EXPECT_THAT(world.errors[1], HasSubstr("cut 2 does not exist (the chapter has 2 cuts)"));
}

TEST(CutBuilder, EnterSoundIsTheDoorForDoorBackgroundsOnly) {
  StoryContent story;
  // The entry "01" gets no door although "1" does, so the background is matched by its text and
  // not by its number.
  for (const char* background : {"1", "24", "2", "4", "", "01"}) {
    story.chapters[0].push_back({.background = background, .text = "a"});
  }
  ScenarioWorld world(story);
  world.Start();
  const char* expected[] = {"exit_door", "exit_door", "", "", "", ""};
  for (int cut = 0; cut < 6; ++cut) {
    EXPECT_EQ(CutBuilder::GetEnterSFXName(cut), expected[cut]) << "cut " << cut;
  }
  EXPECT_EQ(CutBuilder::GetEnterSFXName(6), "");
  EXPECT_EQ(CutBuilder::GetEnterSFXName(-1), "");
}

}  // namespace
}  // namespace cutline::testing
