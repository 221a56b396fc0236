// The evidence window's slot pictures and the evidence button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/image.h"
#include "evidence_world.h"
#include "investigation/evidence_button.h"
#include "investigation/evidence_slot.h"
#include "investigation/evidence_ui.h"
#include "language_scope.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using E = EVENT_TYPE;

// The language is set after the world is built and before SetSlot, so the picture must be chosen
// when the slot is filled. A variant has the base picture's last name plus the language ending:
// ev/e3 becomes e3_jp. Without such a variant the base picture stays.
TEST(EvidenceSlot, PicturesFollowTheDeviceLanguage) {
  struct Case {
    const char* language;
    int evidence;
    const char* picture;
  };
  const Case cases[] = {
      {"jp", 2, "ev/e2_jp"},     // a variant of the base picture's own name
      {"jp", 3, "other/e3_jp"},  // found by name, whatever its folder
      {"kr", 2, "ev/e2"},        // Korean always has the base picture
      {"us", 3, "ev/e3_us"},     // {"us", 2}: no English variant
      {"us", 2, "ev/e2"},
  };
  for (const Case& c : cases) {
    EvidenceWorld world(1);
    LanguageScope language(c.language);
    world.slot(0).SetSlot(c.evidence);
    EXPECT_EQ(world.part("Slots/Slot0").GetComponent<Image>()->picture(), c.picture)
        << c.language << " " << c.evidence;
  }
}

TEST(EvidenceSlot, ANumberWithoutAPictureLeavesTheSlotEmpty) {
  EvidenceWorld world(1);
  // Filled first, so that the failed call is seen to empty the slot. The pictures run from 0 to 7,
  // which makes 8 the first number without one.
  world.slot(0).SetSlot(3);
  world.slot(0).SetSlot(8);
  EXPECT_EQ(world.slot(0).GetIndex(), EvidenceSlot::kEmpty);
  EXPECT_EQ(world.part("Slots/Slot0").GetComponent<Image>()->picture(), "ev/empty");
  EXPECT_EQ(world.errors.size(), 1u);
  // An empty slot reports -1, yet passing -1 counts as an error like any other number without a
  // picture.
  world.slot(0).SetSlot(-1);
  EXPECT_EQ(world.errors.size(), 2u);
}

TEST(EvidenceSlot, AFilledSlotHandsOverItsNumber) {
  EvidenceWorld world(1, {7});
  world.Send(E::SHOW_EVIDENCE_LIST);
  world.log.Clear();
  world.Touch(0);
  // The event carries the evidence number 7, not the position 0 of the slot.
  EXPECT_THAT(world.log.Lines({E::ON_EVIDENCE_TOUCHED}), ElementsAre("ON_EVIDENCE_TOUCHED 7"));
}

TEST(EvidenceButton, StaysHiddenInTheFirstChapter) {
  EvidenceWorld world(0);
  EXPECT_FALSE(world.button().node().activeSelf());
  world.Send(E::SHOW_EVIDENCE_BUTTON);
  EXPECT_FALSE(world.button().node().activeSelf());
}

TEST(EvidenceButton, ShowsFromAChapterStartAndOpensTheCollection) {
  EvidenceWorld world(1);
  // Hidden by hand first, which also shows that the button hears the event while it is inactive.
  world.button().node().SetActive(false);
  world.Send(E::SHOW_EVIDENCE_BUTTON);
  EXPECT_TRUE(world.button().node().activeSelf());
  world.log.Clear();
  world.button().OnClick();
  EXPECT_THAT(world.log.Lines({E::SHOW_EVIDENCE_LIST}), ElementsAre("SHOW_EVIDENCE_LIST"));
  EXPECT_TRUE(world.window().node().activeSelf());
}

}  // namespace
}  // namespace cutline::testing
