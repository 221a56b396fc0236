// Soy's room: the diary's dials, the poster, the closet and its cat, the
// cupboard, the cats and the room's closing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/item.h"
#include "engine/image.h"
#include "prop_world.h"
#include "scenes/soy_room.h"
#include "scenes/soy_room_cat.h"
#include "scenes/soy_room_diary.h"
#include "scenes/soy_room_poster.h"
#include "stage/item_avatar.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using E = EVENT_TYPE;

// A plain element: a full-screen picture with one state.
std::string Plain(const std::string& name) {
  // The name serves as both the node's name and its only picture, so Plain("Sink") shows the
  // picture "Sink".
  return R"({"name": ")" + name + R"(", "rect": {"stretch": true},
     "components": [{"type": "SwitchElement", "view": "View", "spriteList": [")" +
         name + R"("]}],
     "children": [{"name": "View", "rect": {"stretch": true}, "components": [{"type": "Image"}]}]})";
}

// The switchElement field is left out altogether when `element` is empty, which makes a cat that
// belongs to no element. The cats inside an element pass "..", their parent node. The cat's 60
// unit square sits 300 below its parent's centre, so it does not cover that centre.
std::string Cat(const std::string& name, const std::string& element, float x) {
  return R"({"name": ")" + name + R"(", "rect": {"position": [)" + std::to_string(x) +
         R"(, -300], "size": [60, 60]},
     "components": [{"type": "Image"}, {"type": "SoyRoomCat")" +
         (element.empty() ? "" : R"(, "switchElement": ")" + element + "\"") + "}]}";
}

// The room lists exactly seven elements, the number SoyRoom insists on when it loads. Two cats are
// both named "Cat", one in the closet and one on the sofa, so they can be told apart only by their
// full path; the third, "Stray", hangs directly under the room. The sofa has a second picture but
// starts in its first state, which matters for the cats that come back.
std::string Room() {
  return R"({"name": "SoyRoom", "rect": {"stretch": true},
  "components": [{"type": "Image"}, {"type": "SoyRoom",
    "elements": ["Diary", "Sink", "Poster", "Blanket", "Closet", "Cupboard", "Sofa"]}],
  "children": [
    {"name": "Diary", "rect": {"stretch": true},
     "components": [{"type": "SoyRoomDiary", "view": "View", "spriteList": ["diary_shut", "diary_open"],
       "passwordImage": ["Dial0", "Dial1", "Dial2"], "mask": "Mask", "lockImage": "Lock",
       "lockOffImage": "LockOff"}],
     "children": [{"name": "View", "rect": {"stretch": true}, "components": [{"type": "Image"}]},
                  {"name": "Dial0"}, {"name": "Dial1"}, {"name": "Dial2"},
                  {"name": "Mask"}, {"name": "Lock"}, {"name": "LockOff"}]},
    )" + Plain("Sink") +
         R"(,
    {"name": "Poster", "rect": {"stretch": true},
     "components": [{"type": "SoyRoomPoster", "view": "View", "spriteList": ["poster"],
                     "uncoverList": ["Peel0", "Peel1", "Peel2", "Peel3", "Peel4"]}],
     "children": [{"name": "View", "rect": {"stretch": true}, "components": [{"type": "Image"}]},
                  {"name": "Peel0", "active": false}, {"name": "Peel1", "active": false},
                  {"name": "Peel2", "active": false}, {"name": "Peel3", "active": false},
                  {"name": "Peel4", "active": false}]},
    )" + Plain("Blanket") +
         R"(,
    {"name": "Closet", "rect": {"stretch": true},
     "components": [{"type": "SoyRoomCloset", "soundClipName": "item_wood", "view": "View",
                     "spriteList": ["closet_shut", "closet_open"], "cat": "Cat", "drug": "Drug"}],
     "children": [{"name": "View", "rect": {"stretch": true}, "components": [{"type": "Image"}]},
                  {"name": "Drug", "active": false, "rect": {"position": [0, 300], "size": [50, 50]},
                   "components": [{"type": "Image"}, {"type": "ItemAvatar", "spriteIndex": 500}]},
                  )" +
         Cat("Cat", "..", 0) + R"(]},
    {"name": "Cupboard", "rect": {"stretch": true},
     "components": [{"type": "SoyRoomCupboard", "view": "View", "spriteList": ["cupboard"],
                     "canItem": "Can"}],
     "children": [{"name": "View", "rect": {"stretch": true}, "components": [{"type": "Image"}]},
                  {"name": "Can", "rect": {"position": [0, 300], "size": [50, 50]},
                   "components": [{"type": "Image"}, {"type": "ItemAvatar", "spriteIndex": 501}]}]},
    {"name": "Sofa", "rect": {"stretch": true},
     "components": [{"type": "SwitchElement", "view": "View", "spriteList": ["sofa", "sofa_moved"]}],
     "children": [{"name": "View", "rect": {"stretch": true}, "components": [{"type": "Image"}]},
                  )" +
         Cat("Cat", "..", 100) + R"(]},
    )" + Cat("Stray", "", 200) +
         "]}";
}

constexpr const char* kRoot = "/Canvas/SoyRoom/";

class SoyRoomTest : public ::testing::Test {
 protected:
  // The cut and the evidence already in hand have to be set before the layout loads, because parts
  // of the room choose their first look from them. Each test calls this before anything else,
  // since root is null until then.
  void Open(int cutIndex = 10, std::vector<int32_t> evidences = {}) {
    world.StartAt(cutIndex, std::move(evidences));
    root = &world.Load(Room());
  }
  // Tests that provoke an error on purpose have to clear the list themselves, or they fail here.
  ~SoyRoomTest() override { EXPECT_THAT(world.errors, IsEmpty()); }

  Node& At(std::string_view path) const { return world.Find(kRoot + std::string(path)); }
  bool Active(std::string_view path) const { return At(path).activeSelf(); }
  void Touch(std::string_view path) { world.Touch(kRoot + std::string(path)); }
  template <class T>
  T& Get(std::string_view path) const {
    return world.Get<T>(kRoot + std::string(path));
  }
  const std::string& Picture(std::string_view element) const {
    return Get<Image>(std::string(element) + "/View").picture();
  }

  PropWorld world;
  Node* root = nullptr;
};

TEST_F(SoyRoomTest, TheStoryClosesTheWholeRoomButHideInteractionOnlyTheCloseUps) {
  Open();
  world.Send(E::SHOW_SINK);
  world.Send(E::SHOW_SOPA);
  EXPECT_TRUE(Active("Sink"));
  EXPECT_TRUE(Active("Sofa"));
  world.Send(E::HIDE_INTERACTION);
  EXPECT_FALSE(Active("Sink"));
  EXPECT_FALSE(Active("Sofa"));
  EXPECT_TRUE(root->activeSelf());
  // HIDE_INTERACTION left no checked close-up open, so one is opened again to show that
  // HIDE_SOY_ROOM closes it together with the room.
  world.Send(E::SHOW_BLANKET);
  world.Send(E::HIDE_SOY_ROOM);
  EXPECT_FALSE(Active("Blanket"));
  EXPECT_FALSE(root->activeSelf());
  EXPECT_THAT(world.TakeEffects(), IsEmpty());
}

TEST_F(SoyRoomTest, TheDialsStopAtZeroAndNineAndSnapEvenThere) {
  Open();
  world.Send(E::SHOW_DIARY);
  auto& diary = Get<SoyRoomDiary>("Diary");
  world.Clear();
  // Up lowers the digit and Down raises it. Dial 0 is at 0 already, so this turn changes nothing;
  // ten turns down on dial 1 pass 9 by one and stop there.
  diary.Up(0);
  EXPECT_EQ(diary.GetPassword()[0], 0);
  for (int turn = 0; turn < 10; ++turn) diary.Down(1);
  EXPECT_EQ(diary.GetPassword()[1], 9);
  // One turn up and ten down make 11 sounds, so the two turns against a stop are heard as well.
  EXPECT_EQ(world.TakeEffects(), std::vector<std::string>(11, "item_snap"));
  // Each dial's strip stands where its digit shows in the window.
  EXPECT_EQ(At("Diary/Dial1").anchoredPosition().x, 0.0f);
  // Each digit moves the strip by 68.3 from an offset of -314.7: digit 9 gives 614.7 - 314.7 =
  // 300, and digit 1 gives -246.4. The tolerance covers float rounding.
  EXPECT_NEAR(At("Diary/Dial1").anchoredPosition().y, 68.3f * 9 - 314.7f, 1e-3);
  diary.Down(2);
  EXPECT_EQ(At("Diary/Dial2").anchoredPosition().x, 90.0f);
  EXPECT_NEAR(At("Diary/Dial2").anchoredPosition().y, 68.3f - 314.7f, 1e-3);
}

TEST_F(SoyRoomTest, TheCombinationOpensTheLockAndTheDiaryThenTellsWhatItSays) {
  Open();
  world.Send(E::SHOW_DIARY);
  auto& diary = Get<SoyRoomDiary>("Diary");
  // With the lock still on, a touch leaves the diary in state 0.
  Touch("Diary/View");
  EXPECT_EQ(diary.GetState(), 0);
  EXPECT_TRUE(Active("Diary/Lock"));
  // The dials start at 0, so turning each one down as often as its digit says sets the
  // combination. The lock opens on the turn that completes it, with no further touch.
  for (size_t dial = 0; dial < SoyRoomDiary::kDials; ++dial) {
    for (int32_t turn = 0; turn < SoyRoomDiary::kCombination[dial]; ++turn) {
      diary.Down(static_cast<int>(dial));
    }
  }
  EXPECT_TRUE(diary.isSolved());
  EXPECT_FALSE(Active("Diary/Lock"));
  EXPECT_TRUE(Active("Diary/LockOff"));
  EXPECT_EQ(world.TakeEffects().back(), "item_switch");
  // Solved, the dials stand still.
  diary.Up(0);
  EXPECT_EQ(diary.GetPassword(), SoyRoomDiary::kCombination);
  EXPECT_THAT(world.TakeEffects(), IsEmpty());

  // The first touch after solving only opens the diary and gives no item. Each touch on the open
  // diary then gives item 190, hence two of them below.
  Touch("Diary/View");
  EXPECT_EQ(diary.GetState(), 1);
  EXPECT_EQ(Picture("Diary"), "diary_open");
  EXPECT_FALSE(Active("Diary/Mask"));
  EXPECT_FALSE(Active("Diary/LockOff"));
  EXPECT_THAT(world.TakeItems(), IsEmpty());
  Touch("Diary/View");
  Touch("Diary/View");
  EXPECT_THAT(world.TakeItems(), ElementsAre(190, 190));
}

TEST_F(SoyRoomTest, AnOpenedDiaryIsShutAgainWhenReopenedAndItsLockOpensAtOnce) {
  Open();
  world.Send(E::SHOW_DIARY);
  auto& diary = Get<SoyRoomDiary>("Diary");
  for (size_t dial = 0; dial < SoyRoomDiary::kDials; ++dial) {
    for (int32_t turn = 0; turn < SoyRoomDiary::kCombination[dial]; ++turn) {
      diary.Down(static_cast<int>(dial));
    }
  }
  // The diary has to be opened and not only unlocked, so that there is an open state to go back
  // from.
  Touch("Diary/View");
  root->GetComponent<SoyRoom>()->OnBackButtonTouched();
  world.Clear();
  world.Send(E::SHOW_DIARY);
  // The dials keep the combination while the room is closed, so reopening plays the lock's sound
  // without any turn and no dial snaps.
  EXPECT_THAT(world.TakeEffects(), ElementsAre("item_switch"));
  EXPECT_TRUE(diary.isSolved());
  EXPECT_EQ(diary.GetState(), 0);
  EXPECT_EQ(Picture("Diary"), "diary_shut");
  EXPECT_TRUE(Active("Diary/Mask"));
  // The diary is in state 0 again, so this touch opens it. Had it stayed open, the touch would
  // have given item 190.
  Touch("Diary/View");
  EXPECT_EQ(diary.GetState(), 1);
  EXPECT_THAT(world.TakeItems(), IsEmpty());
}

TEST_F(SoyRoomTest, FiveTouchesPeelThePosterAndEveryLaterTouchTellsWhatItHid) {
  Open();
  world.Send(E::SHOW_POSTER);
  world.Clear();
  // kLastPeel is an index, so the loop includes it and makes five touches.
  for (int peel = 0; peel <= SoyRoomPoster::kLastPeel; ++peel) {
    Touch("Poster/View");
    for (int piece = 0; piece <= SoyRoomPoster::kLastPeel; ++piece) {
      // Exactly one piece shows at a time: after the third touch, where peel is 2, Peel2 is active
      // and the two before it are hidden again.
      EXPECT_EQ(Active("Poster/Peel" + std::to_string(piece)), piece == peel) << peel;
    }
  }
  EXPECT_EQ(world.TakeEffects(), std::vector<std::string>(5, "item_tape"));
  EXPECT_THAT(world.TakeItems(), IsEmpty());
  // All pieces are used up, so from here on each touch gives item 197 and the tape is no longer
  // heard.
  Touch("Poster/View");
  Touch("Poster/View");
  EXPECT_THAT(world.TakeItems(), ElementsAre(197, 197));
  EXPECT_THAT(world.TakeEffects(), IsEmpty());
}

TEST_F(SoyRoomTest, TheCatsComeOnlyOnceTheMedicineIsFound) {
  Open();
  EXPECT_FALSE(Active("Closet/Cat"));
  EXPECT_FALSE(Active("Stray"));
  // Evidence 20 is a valid number but not the one the cats wait for, so they stay away without an
  // error.
  world.Send(E::GET_EVIDENCE, "20");
  EXPECT_FALSE(Active("Stray"));
  // A number that is none is reported by each cat and changes nothing.
  world.Send(E::GET_EVIDENCE, "nineteen");
  EXPECT_FALSE(Active("Stray"));
  ASSERT_THAT(world.errors, ::testing::Not(IsEmpty()));
  EXPECT_THAT(world.errors[0], ::testing::HasSubstr("GET_EVIDENCE without an evidence number"));
  // The errors were expected; left in the list they would fail the check in the destructor.
  world.errors.clear();
  world.Send(E::GET_EVIDENCE, "19");
  EXPECT_TRUE(Active("Closet/Cat"));
  EXPECT_TRUE(Active("Sofa/Cat"));
  EXPECT_TRUE(Active("Stray"));
}

TEST(SoyRoomCats, AreThereFromTheStartWithTheMedicineOrItsSideChapterStandIn) {
  // Each number gets a world of its own, so the second round cannot pass on evidence left over
  // from the first. No event is sent: the cat must be there right after loading.
  for (int32_t evidence : {19, 33}) {
    PropWorld world;
    world.StartAt(10, {evidence});
    world.Load(Room());
    EXPECT_TRUE(world.Find("/Canvas/SoyRoom/Stray").activeSelf()) << evidence;
  }
}

TEST_F(SoyRoomTest, TheClosetOpensOnlyOnceItsCatIsGoneAndShowsTheMedicine) {
  Open(10, {19});
  world.Send(E::SHOW_CLOSET);
  world.Clear();
  // The closet's cat is still in place, so this touch neither opens the closet nor gives an item.
  Touch("Closet/View");
  EXPECT_EQ(Picture("Closet"), "closet_shut");
  EXPECT_THAT(world.TakeItems(), IsEmpty());
  // The cat goes off after its line; its touch went to the cat, not the closet.
  Touch("Closet/Cat");
  EXPECT_THAT(world.TakeItems(), ElementsAre(SoyRoomCat::kLeavingItem));
  // A touched cat stays until its line has been tapped past. If a tap is not taken, the checks
  // below mean nothing, so the test stops at once.
  ASSERT_TRUE(world.Tap());
  ASSERT_TRUE(world.Tap());
  EXPECT_FALSE(Active("Closet/Cat"));
  world.Clear();
  Touch("Closet/View");
  EXPECT_EQ(Picture("Closet"), "closet_open");
  EXPECT_TRUE(Active("Closet/Drug"));
  EXPECT_THAT(world.TakeEffects(), IsEmpty());
  // With the closet open its cat stays away when another cat is touched.
  Touch("Stray");
  EXPECT_FALSE(Active("Closet/Cat"));
}

TEST_F(SoyRoomTest, ACatTouchedBeforeTheTurnLeavesAfterItsLineAndBringsTheOthersBack) {
  // This is the last cut at which a touched cat leaves; the next test uses the cut right after it,
  // so the two fix the boundary from both sides.
  Open(SoyRoomCat::kStayingCut - 1, {19});
  // The two cats are hidden by hand to stand for cats that left earlier, which gives the touch on
  // the stray something to bring back.
  At("Sofa/Cat").SetActive(false);
  At("Closet/Cat").SetActive(false);
  world.Send(E::SHOW_SOPA);  // the sofa's cat sits at a place still in its first state
  Touch("Stray");
  // The event's argument tells whether the touched cat stays: false before the turn, true from the
  // turn on.
  EXPECT_THAT(world.log.Lines({E::ON_TOUCH_CAT}), ElementsAre("ON_TOUCH_CAT false"));
  EXPECT_THAT(world.TakeItems(), ElementsAre(SoyRoomCat::kLeavingItem));
  EXPECT_TRUE(Active("Sofa/Cat"));
  EXPECT_TRUE(Active("Closet/Cat"));
  // The others are back already, but the touched cat is still there, since its line has not been
  // tapped past.
  EXPECT_TRUE(Active("Stray"));
  // The line of item 205, then the tap that goes on hides the touched cat.
  EXPECT_TRUE(world.Tap());
  EXPECT_FALSE(Active("Stray"));
  EXPECT_TRUE(Active("Sofa/Cat"));
}

TEST_F(SoyRoomTest, FromTheTurnOnATouchedCatStays) {
  Open(SoyRoomCat::kStayingCut, {19});
  world.Send(E::SHOW_SINK);
  Touch("Stray");
  // At this cut the event carries true and the item is the staying one. After the tap that would
  // have hidden the cat a cut earlier, it is still there.
  EXPECT_THAT(world.log.Lines({E::ON_TOUCH_CAT}), ElementsAre("ON_TOUCH_CAT true"));
  EXPECT_THAT(world.TakeItems(), ElementsAre(SoyRoomCat::kStayingItem));
  EXPECT_TRUE(world.Tap());
  EXPECT_TRUE(Active("Stray"));
}

TEST_F(SoyRoomTest, TheTinInTheCupboardChangesWithTheMedicine) {
  Open();
  world.Send(E::SHOW_CUPBOARD);
  world.Frames(1);  // its start-up
  const ItemAvatar& can = Get<ItemAvatar>("Cupboard/Can");
  // 501 is the index the layout gives the tin. Evidence 18 leaves it alone, and 19 swaps it for
  // 204.
  EXPECT_EQ(can.GetIndex(), 501);
  world.Send(E::GET_EVIDENCE, "18");
  EXPECT_EQ(can.GetIndex(), 501);
  world.Send(E::GET_EVIDENCE, "19");
  EXPECT_EQ(can.GetIndex(), 204);
  // The index and the looked-up item have to change together; a new index alone would leave the
  // old item in the tin.
  EXPECT_EQ(can.GetItem()->index, 204);
}

TEST_F(SoyRoomTest, TheTinIsTheOtherOneFromTheStartOnceTheMedicineIsInHand) {
  // Evidence 33 serves as well as 19, and no GET_EVIDENCE is sent, so the tin is chosen at its
  // start-up.
  Open(10, {33});
  world.Send(E::SHOW_CUPBOARD);
  world.Frames(1);
  EXPECT_EQ(Get<ItemAvatar>("Cupboard/Can").GetIndex(), 204);
}

TEST(SoyRoomLayouts, ARoomOrDiaryMissingItsPartsIsRefusedNamingTheField) {
  // The parts named in both layouts do exist; only their number is wrong. The room has one element
  // out of seven, and the diary two dial pictures out of three, using "View" twice.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"name": "Room", "components": [{"type": "SoyRoom", "elements": ["Sink"]}],
           "children": [)" +
           Plain("Sink") + "]}",
       "SoyRoom.elements: expected 7 switch elements"},
      {R"({"name": "Diary", "components": [{"type": "SoyRoomDiary", "view": "View",
           "passwordImage": ["View", "View"]}], "children": [{"name": "View", "components": [{"type": "Image"}]}]})",
       "SoyRoomDiary.passwordImage: expected the pictures of the 3 dials"},
  };
  for (const auto& [layout, message] : cases) {
    PropWorld world;
    world.StartAt(10);
    try {
      world.Load(layout);
      // Reached only if the layout loads after all. ADD_FAILURE records the failure without
      // leaving the test, so the other case is still tried.
      ADD_FAILURE() << "loaded: " << message;
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr(message));
    }
  }
}

TEST_F(SoyRoomTest, ADialThatDoesNotExistIsReportedAndNothingTurns) {
  Open();
  world.Send(E::SHOW_DIARY);
  auto& diary = Get<SoyRoomDiary>("Diary");
  world.Clear();
  // The dials are numbered 0 to 2, so 3 is the first number past the end and -1 the first one
  // below.
  diary.Down(3);
  diary.Up(-1);
  EXPECT_EQ(diary.GetPassword(), (std::array<int32_t, 3>{0, 0, 0}));
  EXPECT_THAT(world.TakeEffects(), IsEmpty());
  // One error for each call. This is an ASSERT because the next line reads the first entry.
  ASSERT_EQ(world.errors.size(), 2u);
  EXPECT_THAT(world.errors[0], ::testing::HasSubstr("the diary has no dial 3"));
  world.errors.clear();
}

}  // namespace
}  // namespace cutline::testing
