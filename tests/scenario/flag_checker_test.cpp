/*
 * Sends single commands to the flag checker and compares what it does in answer. Run wraps a name,
 * a value and a root in a Flag, dispatches it as CREATE_FLAG and keeps only the lines the checker
 * itself sent. Some commands act at once, while others leave their effect to a tap or to the
 * passing of time. The last test leaves the world aside and checks that the component registry can
 * create both scenario components by name.
 */
#include "scenario/flag_checker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/chapter.h"
#include "content/item.h"
#include "core/chapter_flag.h"
#include "core/game_manager.h"
#include "engine/component_registry.h"
#include "scenario/flag.h"
#include "scenario/scenario_components.h"
#include "scenario_world.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using E = EVENT_TYPE;

StoryContent CommandStory() {
  StoryContent story;
  story.Fill(0, 3);
  story.items = {{.index = 20, .text = "An item."}};
  return story;
}

class Commands : public ::testing::Test {
 protected:
  Commands() : world(CommandStory()) {
    world.Start();
    world.log.Clear();
    world.TakeEffects();
    // The roots are copies of cut 0 and item 20, held by the fixture; for a NONE command the type
    // of the root decides whether Next or ItemNext is enrolled.
    cut = ObjectRef(std::make_shared<Cut>(world.game().GetCurrentChapter().cutList.at(0)));
    item =
        ObjectRef(std::make_shared<Item>(*world.game().GetTableHandler().GetItemTable().Find(20)));
  }

  // What the checker dispatched for one command, enrolment included.
  std::vector<std::string> Run(FlagName name, std::string value, const ObjectRef& root) {
    world.bus.dispatchEvent(E::CREATE_FLAG, nullptr,
                            ObjectRef(std::make_shared<Flag>(name, std::move(value), root)));
    std::vector<std::string> lines;
    for (const EventLog::Entry& entry : world.log.entries()) {
      if (entry.sender == FlagChecker::Instance()) lines.push_back(entry.line);
    }
    world.log.Clear();
    return lines;
  }

  ScenarioWorld world;
  ObjectRef cut;
  ObjectRef item;
};

TEST_F(Commands, EachCommandActsAndEnrollsAsItsTableSays) {
  using enum FlagName;
  struct Case {
    FlagName name;
    const char* value;
    bool onItem;
    std::vector<std::string> lines;
  };
  // Jump, Get and Submit enroll an action of their own and send nothing else until the tap. Panel,
  // Interaction, SFX and BGM enroll nothing, so the cut needs another flag to go on. An unknown
  // effect such as Sparkle still enrolls Idle, while an unknown interaction does nothing; neither
  // is reported as an error. The Delay of 30 does not elapse here, since no time is advanced.
  const Case cases[] = {
      {NONE, "", false, {"ENROLL_TOUCH_EVENT Next"}},
      {NONE, "", true, {"ENROLL_TOUCH_EVENT ItemNext"}},
      {STOP, "", false, {"ENROLL_TOUCH_EVENT Stop"}},
      {JUMP, "2", false, {"ENROLL_TOUCH_EVENT action"}},
      {RETURN, "12", false, {"SET_RETURN 12", "ENROLL_TOUCH_EVENT Idle"}},
      {DELAY, "30", false, {"ENROLL_TOUCH_EVENT Idle"}},
      {PANEL, "3", false, {"SHOW_PANEL 3"}},
      {INTERACTION, "OnCall", false, {"SHOW_PHONE_ON_CALL"}},
      {INTERACTION, "Clear", false, {"HIDE_INTERACTION"}},
      {INTERACTION, "UnlockExit", true, {"UNLOCK_EXIT"}},
      {INTERACTION, "하람", false, {"SET_PHONE_INFO \"하람\""}},
      {INTERACTION, "Nobody", false, {}},
      {EFFECT, "Clear", false, {"CLEAR_CHARACTER_MODEL", "ENROLL_TOUCH_EVENT Idle"}},
      {EFFECT, "TintOn", false, {"SHOW_TINT_BACKGROUND", "ENROLL_TOUCH_EVENT Idle"}},
      {EFFECT, "Shadow", false, {"CREATE_EFFECT 0", "ENROLL_TOUCH_EVENT Idle"}},
      {EFFECT, "FireCrack", false, {"CREATE_EFFECT 1", "ENROLL_TOUCH_EVENT Idle"}},
      {EFFECT, "Sparkle", false, {"ENROLL_TOUCH_EVENT Idle"}},
      {POINT, "-10", false, {"SET_POINT -10", "ENROLL_TOUCH_EVENT Idle"}},
      {GET, "5", false, {"ENROLL_TOUCH_EVENT action"}},
      {GAMEOVER, "2", false, {"GAME_OVER 2", "ENROLL_TOUCH_EVENT Idle"}},
      {GAMECLEAR, "", false, {"GAME_CLEAR", "ENROLL_TOUCH_EVENT Idle"}},
      {SUBMIT, "6", false, {"ENROLL_TOUCH_EVENT action"}},
      {SFX, "door_knock", false, {}},
      {BGM, "7", false, {}},
      {CHAPTER_FLAG, "3", false, {"ENROLL_TOUCH_EVENT Idle"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.name, c.value, c.onItem ? item : cut), c.lines)
        << static_cast<int>(c.name) << " " << c.value;
  }
  EXPECT_THAT(world.TakeEffects(), ElementsAre("door_knock"));
  EXPECT_TRUE(ChapterFlag::IsFlagOn(FLAGS::ACTIVATE_ADD_VILLA));
  EXPECT_THAT(world.errors, IsEmpty());
}

TEST_F(Commands, EndStartsTheNextChapterWithoutATapAction) {
  EXPECT_THAT(Run(FlagName::END, "", cut), ElementsAre("CHAPTER_END"));
  EXPECT_EQ(world.record().chapterIndex, 1);
}

TEST_F(Commands, TheTapActionsOfGetAndSubmitNameTheEvidence) {
  Run(FlagName::GET, "5", cut);
  Run(FlagName::SUBMIT, "6", cut);
  // Each action keeps the value of its command until the tap, and the tap runs Get before Submit,
  // the order they were enrolled in.
  world.Tap();
  EXPECT_THAT(world.log.Lines({E::GET_EVIDENCE, E::SHOW_NOTICE_SLIDE}),
              ElementsAre("GET_EVIDENCE \"5\"", "SHOW_NOTICE_SLIDE \"6\""));
}

TEST_F(Commands, StartTakesTheChapterSnapshotOnce) {
  UserData& record = world.record();
  record.suspicionPoint = 30;
  record.lastVisit = 7;
  const std::vector<std::string> steps = {"SHOW_EVIDENCE_BUTTON", "CLEAR_CHARACTER_MODEL",
                                          "UPDATE_SUSPICION"};
  std::vector<std::string> first = steps;
  first.push_back("ENROLL_TOUCH_EVENT Idle");
  EXPECT_EQ(Run(FlagName::START, "2", cut), first);
  EXPECT_EQ(record.suspicionPoint, 100);
  EXPECT_EQ(record.lastVisit, 4);
  EXPECT_TRUE(GameManager::CheckChapterEnalbed(2));
  const std::string snapshot = world.store.GetString("capture2");
  const int commits = world.store.commitCount();

  record.suspicionPoint = 50;
  record.lastVisit = 9;
  // A changed cut index would show up in a snapshot written again. The second Start still resets
  // the points and the last visit, but it writes no snapshot, commits nothing and enrolls no Idle.
  record.cutIndex = 1;
  EXPECT_EQ(Run(FlagName::START, "2", cut), steps);
  EXPECT_EQ(record.suspicionPoint, 100);
  EXPECT_EQ(record.lastVisit, 4);
  EXPECT_EQ(world.store.commitCount(), commits);
  EXPECT_EQ(world.store.GetString("capture2"), snapshot);
  EXPECT_EQ(world.Stored("capture2")->cutIndex, 0);
}

TEST_F(Commands, DelayAlwaysGoesToTheNextCutAfterItsTime) {
  // The root is an item, yet the delay ends in SHOW_NEXT_CUT and not SHOW_ITEM_NEXT.
  Run(FlagName::DELAY, "0.5", item);
  world.Advance(0.45);
  EXPECT_EQ(world.game().GetCurrentCutIndex(), 0);
  world.Advance(0.05);
  EXPECT_EQ(world.game().GetCurrentCutIndex(), 1);
  EXPECT_THAT(world.log.Lines({E::SHOW_NEXT_CUT, E::SHOW_ITEM_NEXT}), ElementsAre("SHOW_NEXT_CUT"));
}

TEST_F(Commands, AValueThatIsNotANumberEndsOnlyItsCommand) {
  struct Case {
    FlagName name;
    const char* value;
    const char* error;
  };
  // A refused value sends nothing, not even an Idle, and gives one error that names the command.
  // The Delay of -1 is a number but negative, so it is refused too, and Jump checks its target at
  // once and not at the tap.
  const Case cases[] = {
      {FlagName::POINT, "abc", "flag checker, \"Point\": value \"abc\" is not a decimal integer"},
      {FlagName::DELAY, "soon", "\"Delay\": value \"soon\" is not a number of seconds"},
      {FlagName::DELAY, "-1", "\"Delay\": value \"-1\" is not a number of seconds"},
      {FlagName::START, "", "\"Start\": value \"\" is not a decimal integer"},
      {FlagName::CHAPTER_FLAG, "99", "\"CF\": "},
      {FlagName::JUMP, "x", "\"Jump\": jump target \"x\" is not a decimal integer"},
  };
  for (const Case& c : cases) {
    world.errors.clear();
    EXPECT_THAT(Run(c.name, c.value, cut), IsEmpty()) << c.value;
    ASSERT_EQ(world.errors.size(), 1u) << c.value;
    EXPECT_THAT(world.errors[0], HasSubstr(c.error));
  }
  // Snapshot keys end in the value of Start, as capture2 does, so an empty value would have
  // written to plain capture.
  EXPECT_FALSE(world.store.HasKey("capture"));
}

TEST_F(Commands, ALaterCheckerLeavesTheFirstInCharge) {
  FlagChecker* first = FlagChecker::Instance();
  Node& copy = world.runtime->CreateNode("Copy");
  copy.AddComponent<FlagChecker>();
  world.Frames(1);
  EXPECT_EQ(FlagChecker::Instance(), first);
  // A second subscription would make the count 3 and let each command act twice.
  EXPECT_EQ(world.bus.ListenerCount(E::CREATE_FLAG), 2u);  // the log and the first checker
  EXPECT_THAT(Run(FlagName::STOP, "", cut), ElementsAre("ENROLL_TOUCH_EVENT Stop"));
}

TEST(ScenarioComponents, LayoutsCanNameTheBuilderAndTheChecker) {
  ComponentRegistry registry;
  RegisterScenarioComponents(registry);
  for (const char* name : {"CutBuilder", "FlagChecker"}) {
    const ComponentType* type = registry.Find(name);
    ASSERT_NE(type, nullptr) << name;
    // The name must survive the round trip: the type found by name creates a component, and the
    // registry gives that component the same name.
    EXPECT_EQ(registry.NameOf(*type->Create()), name);
  }
}

}  // namespace
}  // namespace cutline::testing
