// The container scenes: vending machine, courier boxes, mailboxes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chapter_flag.h"
#include "core/game_manager.h"
#include "lock_world.h"
#include "scenes/courier_box.h"
#include "scenes/mailbox.h"
#include "scenes/vending_machine.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using E = EVENT_TYPE;

// The machine's picture rests at (0, -42) and not at the origin, so the shake tests can tell a
// return to its rest position from a reset to zero. The strings after "kickTouchArea" and
// "vendingMachineRect" are names of the children, and the fixture looks the children up by the
// same names.
constexpr const char* kVendingMachine = R"({"name": "VendingMachine", "components": [
    {"type": "VendingMachine", "kickTouchArea": "Kick", "vendingMachineRect": "Machine"}],
  "children": [
    {"name": "Machine", "rect": {"position": [0, -42]}, "components": [{"type": "Image"}]},
    {"name": "Kick", "components": [{"type": "Image"}]}]})";

// The open pictures start inactive and the closed ones active, so a box that opens has to switch
// both kinds. The keys spelled "Opend" belong to the layout as it is read; the node names beside
// them are spelled differently.
constexpr const char* kCourierBox = R"({"name": "CourierBox", "components": [
    {"type": "CourierBox", "touchAreaLeft": "TouchLeft", "touchAreaRight": "TouchRight",
     "boxLeftClosed": "LeftClosed", "boxRightClosed": "RightClosed",
     "boxUpClosed": "UpClosed", "boxDownClosed": "DownClosed",
     "boxLeftOpend": "LeftOpen", "boxRightOpend": "RightOpen",
     "boxUpOpend": "UpOpen", "boxDownOpend": "DownOpen"}],
  "children": [
    {"name": "TouchLeft"}, {"name": "TouchRight"},
    {"name": "LeftClosed"}, {"name": "RightClosed"}, {"name": "UpClosed"}, {"name": "DownClosed"},
    {"name": "LeftOpen", "active": false}, {"name": "RightOpen", "active": false},
    {"name": "UpOpen", "active": false}, {"name": "DownOpen", "active": false}]})";

constexpr const char* kMailbox = R"({"name": "Mailbox", "components": [{"type": "Mailbox"}]})";
constexpr const char* kMailboxAdd =
    R"({"name": "MailboxAdd", "components": [{"type": "MailboxAdd"}]})";

// The two setters are called with different argument types, the enumerator for true and a plain
// int for false, which is why only one branch casts.
void SetFlag(FLAGS flag, bool on) {
  on ? ChapterFlag::SetFlagTrue(flag) : ChapterFlag::SetFlagFalse(static_cast<int>(flag));
}

// The world is declared before root because members are initialised in that order, and root is a
// reference into what the world loads. Whether the scene hid itself is noted straight after
// loading, before a test can send an event that shows it.
struct VendingMachineTest : ::testing::Test {
  VendingMachineTest() : root(world.Load(kVendingMachine)) {
    machine = root.GetComponent<VendingMachine>();
    startedHidden = !root.activeSelf();
  }
  bool KickShown() const { return root.FindChild("Kick")->activeSelf(); }
  Vec2 MachineAt() const { return root.FindChild("Machine")->anchoredPosition(); }

  LockWorld world;
  Node& root;
  VendingMachine* machine = nullptr;
  bool startedHidden = false;
};

TEST_F(VendingMachineTest, TheCoinGoesInOnceAndTheKickAreaFollowsTheFlags) {
  EXPECT_TRUE(startedHidden);
  // Item 417 needs both the coin flag and evidence 42 in the record; otherwise the answer is 416.
  // The kick area needs the coin flag set and the drink flag clear, whatever the record holds. In
  // the second case the flag is set but 42 is missing, so the item is 416 while the kick area
  // still shows.
  struct Case {
    bool coin;
    bool drink;
    bool holdsCoin;
    int item;
    bool kick;
  };
  const Case cases[] = {
      {true, false, true, 417, true},   {true, false, false, 416, true},
      {true, true, true, 417, false},   {false, false, true, 416, false},
      {false, true, false, 416, false},
  };
  // The cases share one machine that is never hidden between them, so each show event must read
  // the flags and the record afresh. Both are therefore set before the event is sent.
  for (const Case& c : cases) {
    SetFlag(FLAGS::GET_COIN, c.coin);
    SetFlag(FLAGS::GET_DRINK, c.drink);
    const std::vector<int32_t> spent = {40, 43};
    // Evidence 42 is the coin. It stands between 40 and 43, so taking it out must leave its
    // neighbours in place and in order.
    const std::vector<int32_t> held = c.holdsCoin ? std::vector<int32_t>{40, 42, 43} : spent;
    world.record().evidences = held;
    world.Send(E::SHOW_VENDING_MACHINE);
    EXPECT_TRUE(root.activeSelf());
    EXPECT_THAT(world.TakeItems(), ElementsAre(c.item)) << c.coin << c.drink << c.holdsCoin;
    // Only the coin put in is used up.
    EXPECT_EQ(world.record().evidences, c.item == 417 ? spent : held);
    EXPECT_EQ(KickShown(), c.kick) << c.coin << c.drink;
  }
  // With the coin spent, opening again only looks.
  SetFlag(FLAGS::GET_COIN, true);
  world.record().evidences = {42};
  world.Send(E::SHOW_VENDING_MACHINE);
  // The first opening removes 42 and gives 417. The second finds the flag still set but no coin,
  // and gives 416.
  world.Send(E::SHOW_VENDING_MACHINE);
  EXPECT_THAT(world.TakeItems(), ElementsAre(417, 416));
}

TEST_F(VendingMachineTest, TheThirdKickDropsTheDrinkAndTheKickAreaGoes) {
  SetFlag(FLAGS::GET_COIN, true);
  world.Send(E::SHOW_VENDING_MACHINE);
  world.TakeItems();
  // Kicks one and two give 386 and the third gives 387. The kick area is checked before each kick,
  // so it has to stay up until the third has landed.
  for (int expected : {386, 386, 387}) {
    EXPECT_TRUE(KickShown());
    machine->OnKick();
    EXPECT_THAT(world.TakeItems(), ElementsAre(expected));
  }
  EXPECT_FALSE(KickShown());
  // Closing and opening again keeps the count.
  world.Send(E::HIDE_VENDING_MACHINE);
  world.Send(E::SHOW_VENDING_MACHINE);
  machine->OnKick();
  // The 416 comes from opening again and the 387 from the fourth kick. A count restarted by hiding
  // would have given 386 here.
  EXPECT_THAT(world.TakeItems(), ElementsAre(416, 387));
  EXPECT_EQ(machine->GetCount(), 4);
}

TEST_F(VendingMachineTest, AKickShakesTheMachineForSevenStepsAndLeavesItAtRest) {
  world.Send(E::SHOW_VENDING_MACHINE);
  machine->OnKick();
  // The first step is applied inside OnKick, before any time passes: the rest position (0, -42)
  // plus the offset (-10, -1) gives (-10, -43).
  EXPECT_EQ(MachineAt(), (Vec2{-10, -43}));
  world.Advance(0.1);
  // Offsets are added to the rest position and not to the current one. Adding them up would have
  // moved the machine on to (-20, -44) by now.
  EXPECT_EQ(MachineAt(), (Vec2{-10, -43}));
  world.Advance(0.2);
  EXPECT_EQ(MachineAt(), (Vec2{0, -42}));
  // Seven steps draw two numbers each, first x from -10 to 10, then y from -1 to 1.
  ASSERT_EQ(world.random.asked.size(), 14u);
  EXPECT_EQ(world.random.asked[0], std::make_pair(-10, 10));
  EXPECT_EQ(world.random.asked[1], std::make_pair(-1, 1));
}

TEST_F(VendingMachineTest, HidingDuringAShakePutsTheMachineAtRest) {
  world.Send(E::SHOW_VENDING_MACHINE);
  machine->OnKick();
  // A second kick lands while the first shake is running, and the rest position must not be taken
  // from the displaced picture.
  machine->OnKick();
  world.Advance(0.05);
  world.Send(E::HIDE_INTERACTION);
  EXPECT_FALSE(root.activeSelf());
  world.Advance(0.05);
  EXPECT_EQ(MachineAt(), (Vec2{0, -42}));
  // A shake step draws random numbers, so an unchanged count over the next 0.3 seconds shows that
  // no step is still running.
  const size_t asked = world.random.asked.size();
  world.Advance(0.3);
  EXPECT_EQ(world.random.asked.size(), asked);
}

TEST(CourierBox, EachBoxOpensOnceAndStaysOpen) {
  LockWorld world;
  Node& root = world.Load(kCourierBox);
  auto* boxes = root.GetComponent<CourierBox>();
  EXPECT_FALSE(root.activeSelf());
  world.Send(E::SHOW_COURIER_BOX);
  EXPECT_TRUE(root.activeSelf());
  auto shown = [&](std::initializer_list<const char*> names) {
    std::vector<bool> states;
    for (const char* name : names) states.push_back(root.FindChild(name)->activeSelf());
    return states;
  };
  // The left touch area swaps the left and right pictures together, and the right touch area swaps
  // the up and down ones. Each opening also switches off its own touch area, so that box can't be
  // opened twice.
  boxes->OnOpenLeftBox();
  EXPECT_THAT(world.TakeItems(), ElementsAre(327));
  EXPECT_THAT(shown({"TouchLeft", "LeftClosed", "RightClosed", "LeftOpen", "RightOpen"}),
              ElementsAre(false, false, false, true, true));
  EXPECT_THAT(shown({"TouchRight", "UpClosed", "DownClosed", "UpOpen", "DownOpen"}),
              ElementsAre(true, true, true, false, false));
  boxes->OnBackButton();
  EXPECT_FALSE(root.activeSelf());
  world.Send(E::SHOW_COURIER_BOX);
  EXPECT_THAT(shown({"TouchLeft", "LeftOpen"}), ElementsAre(false, true));
  boxes->OnOpenRightBox();
  EXPECT_THAT(world.TakeItems(), ElementsAre(328));
  EXPECT_THAT(shown({"TouchRight", "UpClosed", "DownClosed", "UpOpen", "DownOpen"}),
              ElementsAre(false, false, false, true, true));
  world.Send(E::HIDE_COURIER_BOX);
  EXPECT_FALSE(root.activeSelf());
}

TEST(Mailbox, EachMailboxAnswersItsOwnEvents) {
  LockWorld world;
  Node& first = world.Load(kMailbox);
  Node& second = world.Load(kMailboxAdd);
  EXPECT_FALSE(first.activeSelf());
  EXPECT_FALSE(second.activeSelf());
  world.Send(E::SHOW_MAIL_BOX);
  EXPECT_TRUE(first.activeSelf());
  EXPECT_FALSE(second.activeSelf());
  // Both mailboxes are open at this point, so the hide event that follows must pick out the first
  // one alone.
  world.Send(E::SHOW_MAIL_BOX_ADD);
  world.Send(E::HIDE_MAIL_BOX);
  EXPECT_FALSE(first.activeSelf());
  EXPECT_TRUE(second.activeSelf());
  world.Send(E::HIDE_MAIL_BOX_ADD);
  EXPECT_FALSE(second.activeSelf());
  world.Send(E::SHOW_MAIL_BOX_ADD);
  // The component is loaded as MailboxAdd but fetched as Mailbox, so the back button is reached
  // through the type both share.
  second.GetComponent<Mailbox>()->OnBackButton();
  EXPECT_FALSE(second.activeSelf());
  EXPECT_THAT(world.TakeItems(), IsEmpty());
}

// The story's "Clear" closes the side chapter's scenes, not the door lock.
TEST(Containers, ClearingClosesEveryContainerAndTheIntercomButNotTheDoorLock) {
  LockWorld world;
  const std::pair<const char*, E> scenes[] = {
      {kVendingMachine, E::SHOW_VENDING_MACHINE},
      {kCourierBox, E::SHOW_COURIER_BOX},
      {kMailbox, E::SHOW_MAIL_BOX},
      {kMailboxAdd, E::SHOW_MAIL_BOX_ADD},
      {R"({"name": "Intercom", "components": [{"type": "DoorLockSideChapter"}]})",
       E::SHOW_SIDE_CHAPTER_DOOR_LOCK},
  };
  // These pointers are used after further scenes have been loaded, so a loaded node has to keep
  // its address.
  std::vector<Node*> opened;
  for (const auto& [layout, show] : scenes) {
    opened.push_back(&world.Load(layout));
    world.Send(show);
  }
  Node& lock = world.Load(R"({"name": "DoorLock", "components": [{"type": "DoorLock"}]})");
  DoorLockHost host(lock);
  world.Send(E::SHOW_DOOR_LOCK);
  // Every scene is still open after the later ones were shown, the door lock included, so showing
  // one closes none of the others.
  for (Node* scene : opened) EXPECT_TRUE(scene->activeSelf()) << scene->name();
  world.Send(E::HIDE_INTERACTION);
  for (Node* scene : opened) EXPECT_FALSE(scene->activeSelf()) << scene->name();
  EXPECT_TRUE(lock.activeSelf());
}

}  // namespace
}  // namespace cutline::testing
