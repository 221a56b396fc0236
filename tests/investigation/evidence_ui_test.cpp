// The evidence window: gaining, browsing, reading and presenting evidence.
#include "investigation/evidence_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/image.h"
#include "evidence_world.h"
#include "investigation/evidence_slot.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using E = EVENT_TYPE;
using S = EvidenceUI::STATE;

// Reads the whole grid in slot order; a slot without evidence gives -1.
std::vector<int32_t> SlotNumbers(const EvidenceWorld& world) {
  std::vector<int32_t> numbers;
  for (size_t i = 0; i < EvidenceWorld::kSlots; ++i) numbers.push_back(world.slot(i).GetIndex());
  return numbers;
}

bool Shown(const EvidenceWorld& world, std::string_view part) {
  return world.part(part).activeSelf();
}

// Whether the window showed when an event came.
struct WindowProbe {
  void OnEvent(E, Object*, const EventArg&) { shownAtEvent = window->node().activeSelf(); }
  EvidenceUI* window;
  // Optional, so that an event that never came can be told from one that found the window hidden.
  std::optional<bool> shownAtEvent = {};
};

// One request to gain evidence: the chapter and collection before it, the collection after it, and
// whether the window opens.
struct GainCase {
  const char* what;
  int chapterIndex;
  std::vector<int32_t> held;
  int32_t gained;
  std::vector<int32_t> after;
  bool windowShown;
};

TEST(EvidenceUI, GainingRefusesReplacesOrAppends) {
  // A replacement removes the old entry and adds the new one at the end: {36, 33} gaining 44
  // becomes {33, 44}, not {44, 33}. Holding the later form also blocks the earlier one, so 36 is
  // refused once 44 is held.
  const GainCase cases[] = {
      {"another chapter's evidence", 2, {}, 3, {}, false},
      {"this chapter's evidence", 2, {}, 9, {9}, true},
      {"one already held", 2, {9}, 9, {9}, false},
      {"the reply, silently", 4, {}, 31, {31}, false},
      {"the reply again", 4, {31}, 31, {31}, false},
      {"the medicine after the vet's card", 3, {32}, 19, {32}, false},
      {"the vet's card, in any chapter, replacing the medicine", 3, {19}, 32, {32}, true},
      {"the slip replacing its torn piece", 5, {33, 43}, 34, {33, 34}, true},
      {"the coin replacing the coin in the drain", 5, {41}, 42, {42}, true},
      {"the topped-up card replacing the empty one", 5, {36, 33}, 44, {33, 44}, true},
      {"the empty card after the topped-up one", 5, {44}, 36, {44}, false},
      {"a side chapter number without a pair", 5, {}, 33, {33}, true},
  };
  for (const GainCase& c : cases) {
    EvidenceWorld world(c.chapterIndex, c.held);
    world.Send(E::GET_EVIDENCE, std::to_string(c.gained));
    EXPECT_THAT(world.evidences(), ElementsAreArray(c.after)) << c.what;
    EXPECT_EQ(world.window().node().activeSelf(), c.windowShown) << c.what;
    EXPECT_EQ(world.window().state(), c.windowShown ? S::GET : S::HIDE) << c.what;
    // The last number asked for is remembered even when the evidence was refused.
    EXPECT_EQ(world.window().GetLastGet(), c.gained) << c.what;
    // The sound goes with the window. Evidence 31 joins the collection with neither.
    const std::vector<std::string> sounds =
        c.windowShown ? std::vector<std::string>{"ui_evidence_get3"} : std::vector<std::string>{};
    EXPECT_EQ(world.TakeEffects(), sounds) << c.what;
  }
}

TEST(EvidenceUI, AGainedEvidenceShowsItsDetailAndConfirmsBeforeTheCheck) {
  EvidenceWorld world(1, {0});
  world.Send(E::GET_EVIDENCE, "2");
  EXPECT_TRUE(Shown(world, "Detail"));
  EXPECT_TRUE(Shown(world, "Confirm"));
  for (const char* hidden : {"Slots", "Close", "Submit", "Cancel"}) {
    EXPECT_FALSE(Shown(world, hidden)) << hidden;
  }
  EXPECT_EQ(world.Label("Head"), "Evidence found!");
  EXPECT_EQ(world.Label("Detail/Name"), "Name 2");
  EXPECT_EQ(world.Label("Detail/Info"), "Info 2");
  EXPECT_EQ(world.part("Detail/Picture").GetComponent<EvidenceSlot>()->GetIndex(), 2);
  EXPECT_THAT(world.evidences(), ElementsAre(0, 2));

  // The cut builder checks the collection once the window is out of the way.
  WindowProbe probe{&world.window()};
  // Declared after the probe, so it is destroyed first and never outlives the object it points to.
  EventListeners check;
  check.On(E::CHECK_EVIDENCE, onEvent::Bind<&WindowProbe::OnEvent>(&probe));
  world.log.Clear();
  world.window().OnConfirm();
  // The window must be hidden before CHECK_EVIDENCE goes out, because its listeners run during
  // OnConfirm.
  EXPECT_EQ(probe.shownAtEvent, std::optional<bool>(false));
  // Hiding the window leaves the state at GET; it does not return to HIDE.
  EXPECT_EQ(world.window().state(), S::GET);
  EXPECT_THAT(world.log.Lines({E::CHECK_EVIDENCE, E::JUMP_CUT}), ElementsAre("CHECK_EVIDENCE"));
  EXPECT_THAT(world.TakeEffects(), ElementsAre("ui_evidence_get3", "common_btn"));
}

TEST(EvidenceUI, TheSideChapterFindsClues) {
  EvidenceWorld world(5);
  world.Send(E::GET_EVIDENCE, "33");
  EXPECT_EQ(world.Label("Head"), "Clue found!");
  // Asking for the list while the gained clue is still open turns the same window to browsing,
  // with its own heading.
  world.Send(E::SHOW_EVIDENCE_LIST);
  EXPECT_EQ(world.Label("Head"), "Clues");
}

TEST(EvidenceUI, BrowsingReadsAnEntryAndComesBack) {
  EvidenceWorld world(1, {5, 1, 3});
  world.Send(E::SHOW_EVIDENCE_LIST);
  EXPECT_EQ(world.window().state(), S::SHOW);
  EXPECT_TRUE(Shown(world, "Slots"));
  EXPECT_TRUE(Shown(world, "Close"));
  EXPECT_FALSE(Shown(world, "Detail"));
  // The grid has two places: here at 14, and lower at -29 when a question is asked.
  EXPECT_EQ(world.part("Slots").localPosition(), (Vec2{0, 14}));
  EXPECT_EQ(world.Label("Head"), "Evidence");
  // Slots follow the order of the collection, without sorting; the three entries leave the fourth
  // slot empty.
  EXPECT_THAT(SlotNumbers(world), ElementsAre(5, 1, 3, -1));
  EXPECT_EQ(world.part("Slots/Slot3").GetComponent<Image>()->picture(), "ev/empty");
  EXPECT_EQ(world.part("Slots/Slot1").GetComponent<Image>()->picture(), "ev/e1");

  world.Touch(1);
  EXPECT_EQ(world.window().state(), S::DETAIL);
  EXPECT_EQ(world.window().GetSelectedIndex(), 1);
  EXPECT_TRUE(Shown(world, "Detail"));
  EXPECT_TRUE(Shown(world, "Confirm"));
  EXPECT_FALSE(Shown(world, "Slots"));
  EXPECT_EQ(world.Label("Head"), "Evidence");
  EXPECT_EQ(world.Label("Detail/Name"), "Name 1");

  // Confirming in DETAIL returns to the grid instead of closing the window.
  world.window().OnConfirm();
  EXPECT_EQ(world.window().state(), S::SHOW);
  EXPECT_TRUE(Shown(world, "Slots"));
  world.window().OnClose();
  EXPECT_FALSE(world.window().node().activeSelf());
  // Nothing took the sounds earlier, so this is the whole visit in order.
  EXPECT_THAT(world.TakeEffects(), ElementsAre("common_popup", "common_btn", "common_btn_2",
                                               "common_popup", "common_btn"));
  EXPECT_THAT(world.errors, IsEmpty());
}

TEST(EvidenceUI, AnEmptySlotIgnoresTouchesInEveryState) {
  EvidenceWorld world(1, {4});
  // Clears the log and the sounds first, so that only the touch itself is judged. Slot 2 stays
  // empty throughout: one entry is held at first, and gaining 6 fills only slot 1.
  auto touchEmpty = [&](S expected) {
    world.log.Clear();
    world.TakeEffects();
    world.Touch(2);
    EXPECT_THAT(world.log.Lines({E::ON_EVIDENCE_TOUCHED}), IsEmpty());
    EXPECT_THAT(world.TakeEffects(), IsEmpty());
    EXPECT_EQ(world.window().state(), expected);
  };
  // Touch calls the slot directly, so it reaches the slot even while the window is hidden.
  touchEmpty(S::HIDE);
  world.Send(E::SHOW_EVIDENCE_LIST);
  touchEmpty(S::SHOW);
  world.Send(E::SHOW_EVIDENCE_SELECT, "4");
  touchEmpty(S::SELECT);
  world.Touch(0);
  touchEmpty(S::CONFIRM);
  world.Send(E::GET_EVIDENCE, "6");
  touchEmpty(S::GET);
}

TEST(EvidenceUI, AQuestionSnapshotsTheProgressAndWaitsForAPick) {
  EvidenceWorld world(1, {2, 6});
  // A number other than the starting cut 0, to show that the snapshot holds the progress at the
  // moment of the question.
  world.record().cutIndex = 7;
  world.Send(E::SHOW_EVIDENCE_SELECT, "6");
  ASSERT_TRUE(world.Stored("last_select_point"));
  EXPECT_EQ(world.Stored("last_select_point")->cutIndex, 7);
  EXPECT_EQ(world.window().state(), S::SELECT);
  EXPECT_TRUE(Shown(world, "Slots"));
  // No button at all is offered before a pick, so touching a filled slot is the way on.
  for (const char* hidden : {"Close", "Confirm", "Submit", "Cancel", "Detail"}) {
    EXPECT_FALSE(Shown(world, hidden)) << hidden;
  }
  EXPECT_EQ(world.part("Slots").localPosition(), (Vec2{0, -29}));
  EXPECT_EQ(world.Label("Head"), "Question 6?");

  world.Touch(0);
  EXPECT_EQ(world.window().state(), S::CONFIRM);
  EXPECT_EQ(world.Label("Head"), "Submit this evidence?");
  EXPECT_TRUE(Shown(world, "Submit"));
  EXPECT_TRUE(Shown(world, "Cancel"));
  EXPECT_FALSE(Shown(world, "Confirm"));
  EXPECT_EQ(world.Label("Detail/Name"), "Name 2");

  // Cancelling asks the same question again, from a fresh snapshot.
  world.record().cutIndex = 8;
  world.log.Clear();
  // In CONFIRM, closing means cancelling: it sends the question again instead of hiding the
  // window, and that event takes the new snapshot.
  world.window().OnClose();
  EXPECT_THAT(world.log.Lines({E::SHOW_EVIDENCE_SELECT}), ElementsAre("SHOW_EVIDENCE_SELECT 6"));
  EXPECT_EQ(world.window().state(), S::SELECT);
  EXPECT_EQ(world.Label("Head"), "Question 6?");
  EXPECT_EQ(world.Stored("last_select_point")->cutIndex, 8);
}

TEST(EvidenceUI, PresentingTheAskedEvidenceJumpsAndAnyOtherMovesOn) {
  struct Case {
    size_t picked;
    const char* story;
  };
  // With {2, 6} held, slot 1 contains the evidence asked for. Its record gives the jump as 10 + 6
  // = 16; slot 0 contains evidence 2, which is wrong and only moves to the next cut.
  for (const Case& c : {Case{1, "JUMP_CUT 16"}, Case{0, "SHOW_NEXT_CUT"}}) {
    EvidenceWorld world(1, {2, 6});
    // The number may come as an integer as well as text.
    world.Send(E::SHOW_EVIDENCE_SELECT, EventArg(6));
    world.Touch(c.picked);
    world.log.Clear();
    world.window().OnSubmit();
    EXPECT_THAT(world.log.Lines({E::JUMP_CUT, E::SHOW_NEXT_CUT}), ElementsAre(c.story));
    EXPECT_FALSE(world.window().node().activeSelf()) << c.story;
  }
}

TEST(EvidenceUI, ClosingOnTheGainedMedicineMovesTheStoryOn) {
  EvidenceWorld world(3);
  world.Send(E::GET_EVIDENCE, "19");
  world.window().OnConfirm();
  // The jump goes out before the check. Evidence 19 has jump 0 in the test table, so 111 does not
  // come from its record.
  EXPECT_THAT(world.log.Lines({E::JUMP_CUT, E::CHECK_EVIDENCE}),
              ElementsAre("JUMP_CUT 111", "CHECK_EVIDENCE"));
  EXPECT_EQ(world.window().GetLastGet(), 0);

  // Asked for again once held, it is refused; closing the collection later
  // does not take the story back.
  world.Send(E::GET_EVIDENCE, "19");
  // The refused request sets the last number to 19 again. Closing from the list must not take that
  // as a new gain, or the story would jump to 111 a second time.
  EXPECT_EQ(world.window().GetLastGet(), 19);
  world.Send(E::SHOW_EVIDENCE_LIST);
  world.log.Clear();
  world.window().OnClose();
  EXPECT_THAT(world.log.Lines({E::JUMP_CUT}), IsEmpty());
  EXPECT_FALSE(world.window().node().activeSelf());
}

TEST(EvidenceUI, ButtonsOutsideTheirStatesDoNothing) {
  EvidenceWorld world(1, {2});
  world.Send(E::SHOW_EVIDENCE_SELECT, "2");
  world.log.Clear();
  // A pending question cannot be dismissed: neither call hides the window, changes the state or
  // sends an event.
  world.window().OnConfirm();
  world.window().OnClose();
  EXPECT_EQ(world.window().state(), S::SELECT);
  EXPECT_TRUE(world.window().node().activeSelf());
  EXPECT_THAT(world.log.Take(), IsEmpty());
}

TEST(EvidenceUI, BadRequestsAreNamedAndChangeNothing) {
  EvidenceWorld world(1, {2});
  // Text that is no number, and then no argument at all. The second must fail before the snapshot
  // is written.
  world.Send(E::GET_EVIDENCE, "two");
  world.Send(E::SHOW_EVIDENCE_SELECT, EventArg());
  EXPECT_EQ(world.window().state(), S::HIDE);
  EXPECT_THAT(world.evidences(), ElementsAre(2));
  EXPECT_FALSE(world.Stored("last_select_point"));
  ASSERT_EQ(world.errors.size(), 2u);
  EXPECT_THAT(world.errors[0], ::testing::HasSubstr("\"two\""));

  // A question without a record still opens, so that the story goes on;
  // no pick is the right one.
  world.errors.clear();
  // The test table has no entry 12, so the heading stays empty and the one error expected below is
  // reported.
  world.Send(E::SHOW_EVIDENCE_SELECT, "12");
  EXPECT_EQ(world.Label("Head"), "");
  world.Touch(0);
  world.log.Clear();
  world.window().OnSubmit();
  EXPECT_THAT(world.log.Lines({E::JUMP_CUT, E::SHOW_NEXT_CUT}), ElementsAre("SHOW_NEXT_CUT"));
  EXPECT_EQ(world.errors.size(), 1u);
}

TEST(EvidenceUI, ACollectionLargerThanTheGridShowsWhatFits) {
  EvidenceWorld world(1, {0, 1, 2, 3, 4});
  world.Send(E::SHOW_EVIDENCE_LIST);
  // Evidence 4 finds no slot and is left out of the grid; the overflow is reported once.
  EXPECT_THAT(SlotNumbers(world), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(world.errors.size(), 1u);
}

}  // namespace
}  // namespace cutline::testing
