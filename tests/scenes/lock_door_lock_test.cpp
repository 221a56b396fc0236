// The four-digit door lock and its keys.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/text.h"
#include "lock_world.h"
#include "scenes/door_lock.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using E = EVENT_TYPE;

// The lock with four dots and the keys 3 and 7 of its pad.
constexpr const char* kLock = R"({"name": "DoorLock", "components": [
    {"type": "DoorLock", "passwordImages": "Dots",
     "passwordSprites": ["locks/dot_empty", "locks/dot_filled"]}],
  "children": [
    {"name": "Dots", "children": [
      {"name": "D0", "components": [{"type": "Image"}]},
      {"name": "D1", "components": [{"type": "Image"}]},
      {"name": "D2", "components": [{"type": "Image"}]},
      {"name": "D3", "components": [{"type": "Image"}]}]},
    {"name": "Key3", "components": [{"type": "Image"},
      {"type": "Button", "onClick": [{"method": "OnTouched"}]},
      {"type": "DoorLockButton", "number": "3", "label": "Label"}],
     "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
    {"name": "Back", "components": [{"type": "Image"},
      {"type": "Button", "onClick": [{"node": "..", "method": "OnBack"}]}]}]})";

// Each test begins with the lock already open and empty. The constructor loads it, notes whether
// it was hidden, opens it through the bus, then drops the sounds and log entries of that opening,
// so that a test sees only what it causes itself.
struct DoorLockTest : ::testing::Test {
  DoorLockTest() : root(world.Load(kLock)), host(root) {
    lock = root.GetComponent<DoorLock>();
    // Read before SHOW_DOOR_LOCK goes out, because the host activates the node and the starting
    // state is gone after that.
    startedHidden = !root.activeSelf();
    world.Send(E::SHOW_DOOR_LOCK);
    world.TakeEffects();
    world.log.Clear();
  }
  // Sends one event a character straight over the bus, so "385" makes three touches without
  // needing a key node for each digit; the test layout has only the keys 3 and 7 in mind and a
  // node for 3.
  void Type(const std::string& digits) {
    for (char digit : digits)
      world.bus.dispatchEvent(E::ON_DOOR_LOCK_BUTTON_TOUCHED, nullptr,
                              EventArg(std::string(1, digit)));
  }
  std::vector<std::string> Dots() const {
    std::vector<std::string> dots;
    // The pictures come back in child order, D0 to D3, which is the order in which the digits fill
    // them.
    for (const auto& dot : root.FindChild("Dots")->children()) {
      dots.push_back(dot->GetComponent<Image>()->picture());
    }
    return dots;
  }

  // The order of these members matters: the root is loaded from the world, and the host is built
  // from the root, so each must be declared after the one it uses.
  LockWorld world;
  Node& root;
  DoorLockHost host;
  DoorLock* lock = nullptr;
  bool startedHidden = false;
};

TEST_F(DoorLockTest, StartsHiddenAndTheHostShowsIt) {
  EXPECT_TRUE(startedHidden);
  EXPECT_TRUE(root.activeSelf());
  EXPECT_EQ(root.Find("Key3/Label")->GetComponent<Text>()->text(), "3");
}

TEST_F(DoorLockTest, TheRightCodeHidesTheLockGoesOnAndOpens) {
  // Three of the four digits of 3857 light three dots and leave the lock waiting; the fourth digit
  // decides.
  Type("385");
  EXPECT_THAT(Dots(), ElementsAre("locks/dot_filled", "locks/dot_filled", "locks/dot_filled",
                                  "locks/dot_empty"));
  Type("7");
  // ON_ITEM_INTERACTION is among the ids asked for so that the match fails if the right code also
  // hands over an item.
  EXPECT_THAT(world.log.Lines({E::HIDE_DOOR_LOCK, E::SHOW_NEXT_CUT, E::ON_ITEM_INTERACTION}),
              ElementsAre("HIDE_DOOR_LOCK", "SHOW_NEXT_CUT"));
  EXPECT_FALSE(root.activeSelf());
  EXPECT_THAT(lock->GetPassword(), IsEmpty());
  EXPECT_THAT(Dots(), ::testing::Each(std::string("locks/dot_empty")));
  EXPECT_THAT(world.TakeEffects(),
              ElementsAre("door_lock_touch", "door_lock_touch", "door_lock_touch",
                          "door_lock_touch", "door_lock_open"));
  // A wrong code sounds an extra touch about 0.2 seconds later; half a second of silence shows
  // that the right code does not.
  world.Advance(0.5);
  EXPECT_THAT(world.TakeEffects(), IsEmpty());
}

TEST_F(DoorLockTest, AFirstWrongCodeReadsOtherwiseThanTheLaterOnesAndEachBeepsTwice) {
  // The same wrong code is entered three times: the first gives item 283 and each later one 284.
  // The lock stays open and empties itself every time, so the next round starts from no digits.
  for (int expected : {283, 284, 284}) {
    Type("1234");
    EXPECT_THAT(world.TakeItems(), ElementsAre(expected));
    EXPECT_TRUE(root.activeSelf());
    EXPECT_THAT(lock->GetPassword(), IsEmpty());
    EXPECT_THAT(Dots(), ::testing::Each(std::string("locks/dot_empty")));
    EXPECT_EQ(world.TakeEffects().size(), 4u);
    // Brackets the second beep: nothing has played at 0.18 seconds, and exactly one more touch
    // sound has by 0.22.
    world.Advance(0.18);
    EXPECT_THAT(world.TakeEffects(), IsEmpty());
    world.Advance(0.04);
    EXPECT_THAT(world.TakeEffects(), ElementsAre("door_lock_touch"));
  }
  // The count of wrong codes outlives the emptied password, which is how the second round can
  // differ from the first.
  EXPECT_EQ(lock->GetWrongStack(), 3);
}

TEST_F(DoorLockTest, DigitsTypedBeforeGoingBackStillCount) {
  Type("385");
  // Back hides the lock directly, without HIDE_DOOR_LOCK, and leaves the password alone. After the
  // lock is shown again the three dots are still filled, so a single 7 completes 3857.
  root.FindChild("Back")->GetComponent<Button>()->Click();
  EXPECT_FALSE(root.activeSelf());
  EXPECT_THAT(world.TakeEffects(),
              ElementsAre("door_lock_touch", "door_lock_touch", "door_lock_touch", "common_btn_2"));
  EXPECT_THAT(world.log.Lines({E::HIDE_DOOR_LOCK, E::ON_ITEM_INTERACTION}), IsEmpty());
  world.Send(E::SHOW_DOOR_LOCK);
  EXPECT_THAT(Dots(), ElementsAre("locks/dot_filled", "locks/dot_filled", "locks/dot_filled",
                                  "locks/dot_empty"));
  Type("7");
  EXPECT_FALSE(root.activeSelf());
  EXPECT_THAT(world.log.Lines({E::SHOW_NEXT_CUT}), ElementsAre("SHOW_NEXT_CUT"));
}

TEST_F(DoorLockTest, AKeyPassesItsDigitToTheLock) {
  root.FindChild("Key3")->GetComponent<Button>()->Click();
  EXPECT_THAT(world.log.Lines({E::ON_DOOR_LOCK_BUTTON_TOUCHED}),
              ElementsAre("ON_DOOR_LOCK_BUTTON_TOUCHED \"3\""));
  EXPECT_THAT(lock->GetPassword(), ElementsAre("3"));
}

TEST_F(DoorLockTest, OnlySingleDigitsType) {
  // Each bad argument must leave one error and neither type nor sound. The errors keep the order
  // of the list, so errors[0] belongs to "12" and errors[3] to the integer 7.
  for (const EventArg& bad :
       {EventArg("12"), EventArg("#"), EventArg(""), EventArg(7), EventArg()}) {
    world.bus.dispatchEvent(E::ON_DOOR_LOCK_BUTTON_TOUCHED, nullptr, bad);
  }
  EXPECT_THAT(lock->GetPassword(), IsEmpty());
  EXPECT_THAT(world.TakeEffects(), IsEmpty());
  ASSERT_EQ(world.errors.size(), 5u);
  EXPECT_THAT(world.errors[0], ::testing::HasSubstr("one digit a key, not \"12\""));
  EXPECT_THAT(world.errors[3], ::testing::HasSubstr("not an integer"));
}

TEST_F(DoorLockTest, StaysOpenWhenTheOtherScenesAreCleared) {
  // HIDE_INTERACTION hides the side chapter's intercom but not this lock, which goes away by its
  // own event or its back key.
  world.Send(E::HIDE_INTERACTION);
  EXPECT_TRUE(root.activeSelf());
}

TEST(DoorLock, ALockWithoutBothDotPicturesDoesNotLoad) {
  LockWorld world;
  try {
    // Only the empty dot's picture is given. Loading has to throw and name the field, so a broken
    // layout shows up at once and not at the first digit.
    world.Load(R"({"name": "DoorLock", "components": [
        {"type": "DoorLock", "passwordSprites": ["locks/dot_empty"]}]})");
    FAIL() << "the lock loaded";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("passwordSprites"));
  }
}

}  // namespace
}  // namespace cutline::testing
