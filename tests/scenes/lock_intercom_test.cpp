// The side chapter's entrance intercom: calls, the code mode, clearing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/text.h"
#include "lock_world.h"
#include "scenes/door_lock_side_chapter.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using E = EVENT_TYPE;

// The position in this list is the key's index on the pad: "1" is Key0, "0" is Key10 and "C" is
// Key14. Press() looks keys up by it, so the order must match the values the keypad gives its
// keys.
const std::vector<std::string> kValues = {"1", "2", "3", "4", "5", "6", "7", "8",
                                          "9", "*", "0", "#", "A", "B", "C"};

// The keypad with `keys` keys, key i lit as "lit/i" and unlit as "unlit/i".
std::string Keypad(size_t keys = kValues.size()) {
  // Every child starts with a comma because the keys follow Display and Icon in the list. The
  // three field lists stand alone, so they skip the comma at i = 0: two keys give "Key0","Key1".
  std::string children, sides, normal, pressed;
  for (size_t i = 0; i < keys; ++i) {
    const std::string name = "Key" + std::to_string(i);
    children += R"(,{"name": ")" + name +
                R"(", "components": [{"type": "Image"},
                 {"type": "DoorLockButtonSide", "buttonImage": "."}]})";
    sides += std::string(i ? "," : "") + "\"" + name + "\"";
    normal += std::string(i ? "," : "") + "\"unlit/" + std::to_string(i) + "\"";
    pressed += std::string(i ? "," : "") + "\"lit/" + std::to_string(i) + "\"";
  }
  return R"({"name": "Intercom", "components": [{"type": "DoorLockSideChapter",
      "passwordView": "Display", "passwordIcon": "Icon", "buttonSides": [)" +
         sides + R"(], "numNormalSprite": [)" + normal + R"(], "numPressedSprite": [)" + pressed +
         R"(]}],
    "children": [{"name": "Display", "components": [{"type": "Text"}]},
                 {"name": "Icon", "components": [{"type": "Image"}]})" +
         children + "]}";
}

// Opens the keypad as the story does, after noting that it started hidden. No host is needed here,
// since the keypad answers its show and hide events itself. The sounds are dropped so that tests
// count only their own key presses.
struct IntercomTest : ::testing::Test {
  IntercomTest() : root(world.Load(Keypad())) {
    keypad = root.GetComponent<DoorLockSideChapter>();
    startedHidden = !root.activeSelf();
    world.Send(E::SHOW_SIDE_CHAPTER_DOOR_LOCK);
    world.TakeEffects();
  }
  // Presses each key of `keys` (one character a key) as the player does.
  void Press(const std::string& keys) {
    for (char c : keys) {
      const auto at = std::find(kValues.begin(), kValues.end(), std::string(1, c));
      // A failed ASSERT leaves only Press(), not the test that called it; the character is printed
      // to show which key string was wrong.
      ASSERT_NE(at, kValues.end()) << c;
      Key(static_cast<size_t>(at - kValues.begin())).OnPointerDown({});
    }
  }
  DoorLockButtonSide& Key(size_t i) const {
    return *root.FindChild("Key" + std::to_string(i))->GetComponent<DoorLockButtonSide>();
  }
  std::string Display() const { return root.FindChild("Display")->GetComponent<Text>()->text(); }
  bool IconShown() const { return root.FindChild("Icon")->activeSelf(); }
  // "lit" or "unlit" when every key agrees, "mixed" otherwise.
  std::string Keys() const {
    std::string state;
    for (size_t i = 0; i < kValues.size(); ++i) {
      // The picture is split at the slash: "lit/3" on key 3 gives the state "lit". The number is
      // compared with the key's index as well, so a key wearing another key's picture is reported
      // instead of passing as lit.
      const std::string& picture = Key(i).GetComponent<Image>()->picture();
      const std::string mine = picture.substr(0, picture.find('/'));
      if (picture != mine + "/" + std::to_string(i)) return "wrong picture " + picture;
      if (state.empty()) state = mine;
      if (state != mine) return "mixed";
    }
    return state;
  }

  LockWorld world;
  Node& root;
  DoorLockSideChapter* keypad = nullptr;
  bool startedHidden = false;
};

TEST_F(IntercomTest, StartsHiddenWithEveryKeyUnlitAndItsValue) {
  EXPECT_TRUE(startedHidden);
  EXPECT_TRUE(root.activeSelf());
  EXPECT_EQ(Keys(), "unlit");
  for (size_t i = 0; i < kValues.size(); ++i) EXPECT_EQ(Key(i).GetVal(), kValues[i]);
  EXPECT_EQ(Display(), "");
  EXPECT_FALSE(IconShown());
}

TEST_F(IntercomTest, KeysShowWhatIsTypedAndTheCallsAndTheCode) {
  struct Case {
    const char* keys;
    const char* display;
    bool icon;
    std::vector<int> items;
    bool open;
  };
  // Without B, a number followed by A is a call: 202 gives item 411, 301 and 402 give 412, and
  // other numbers fail. Five characters fit and the sixth is an ERROR. B shows the icon and starts
  // the code, which is judged at its sixth character: 7058## gives item 413 and closes the keypad,
  // anything else reads WRONG. A or a second B inside the code is an ERROR.
  const Case cases[] = {
      {"12", "12", false, {}, true},
      {"202A", "", false, {411}, true},
      {"301A", "", false, {412}, true},
      {"402A", "", false, {412}, true},
      {"203A", "ERROR", false, {}, true},
      {"A", "ERROR", false, {}, true},
      {"20A", "ERROR", false, {}, true},
      {"2020A", "ERROR", false, {}, true},
      {"12345", "12345", false, {}, true},
      {"123456", "ERROR", false, {}, true},
      {"*#0", "*#0", false, {}, true},
      {"12B", "ERROR", false, {}, true},
      {"B", "", true, {}, true},
      {"B1", "1", true, {}, true},
      {"B7058#", "7058#", true, {}, true},
      {"BB", "ERROR", false, {}, true},
      {"B12A", "ERROR", false, {}, true},
      {"B123456", "WRONG", false, {}, true},
      {"B7058#*", "WRONG", false, {}, true},
      {"B7058##", "7058##", true, {413}, false},
  };
  for (const Case& c : cases) {
    // Showing the keypad again empties the typed text, so the rows do not run into each other.
    world.Send(E::SHOW_SIDE_CHAPTER_DOOR_LOCK);
    Press(c.keys);
    EXPECT_EQ(Display(), c.display) << c.keys;
    EXPECT_EQ(IconShown(), c.icon) << c.keys;
    EXPECT_EQ(world.TakeItems(), c.items) << c.keys;
    EXPECT_EQ(root.activeSelf(), c.open) << c.keys;
    // Both failure texts go with the same clean-up: the keys go dark and the typed text is
    // emptied, while the message stays on the display.
    const bool failed = std::string(c.display) == "ERROR" || std::string(c.display) == "WRONG";
    EXPECT_EQ(Keys(), failed ? "unlit" : "lit") << c.keys;
    if (failed) {
      EXPECT_EQ(keypad->GetPasswords(), "") << c.keys;
    }
    // Every press sounds once, including the one that fails or opens the door; taking the sounds
    // here also resets the count for the next row.
    EXPECT_EQ(world.TakeEffects().size(), std::string(c.keys).size()) << c.keys;
  }
}

TEST_F(IntercomTest, ACallLeavesTheNumberTypedAndTheNextKeysGoOnFromIt) {
  // The call blanks the display but keeps "202A" as typed text. The next key brings it back as
  // "202A1", five characters, and one more passes the limit and gives ERROR.
  Press("202A");
  EXPECT_EQ(keypad->GetPasswords(), "202A");
  Press("1");
  EXPECT_EQ(Display(), "202A1");
  Press("2");
  EXPECT_EQ(Display(), "ERROR");
}

TEST_F(IntercomTest, ClearEmptiesTheDisplayAndDarkensTheKeysAtAnyPoint) {
  // Covers an empty keypad, a number, a code under way and a finished call.
  for (const char* before : {"", "12", "B70", "202A"}) {
    world.Send(E::SHOW_SIDE_CHAPTER_DOOR_LOCK);
    Press(before);
    Press("C");
    EXPECT_EQ(Display(), "") << before;
    EXPECT_FALSE(IconShown()) << before;
    EXPECT_EQ(Keys(), "unlit") << before;
    EXPECT_EQ(keypad->GetPasswords(), "") << before;
  }
  // Items are taken once after the loop: the 411 comes from typing "202A", and clearing adds none.
  EXPECT_THAT(world.TakeItems(), ElementsAre(411));
}

TEST_F(IntercomTest, OpeningAgainStartsEmptyAndTheKeysKeepTheirLight) {
  Press("B70");
  // Showing resets the text and the icon but not the lights; only the clear key or a failure turns
  // those off in these tests.
  world.Send(E::SHOW_SIDE_CHAPTER_DOOR_LOCK);
  EXPECT_EQ(keypad->GetPasswords(), "");
  EXPECT_EQ(Display(), "");
  EXPECT_FALSE(IconShown());
  EXPECT_EQ(Keys(), "lit");
}

TEST_F(IntercomTest, HidingKeepsWhatWasTyped) {
  for (E hide : {E::HIDE_SIDE_CHAPTER_DOOR_LOCK, E::HIDE_INTERACTION}) {
    // The text is emptied on showing, not on hiding. Without this line the second pass would go on
    // from the "12" of the first.
    world.Send(E::SHOW_SIDE_CHAPTER_DOOR_LOCK);
    Press("12");
    world.Send(hide);
    EXPECT_FALSE(root.activeSelf());
    EXPECT_EQ(keypad->GetPasswords(), "12");
  }
  world.Send(E::SHOW_SIDE_CHAPTER_DOOR_LOCK);
  Press("3");
  keypad->OnBackButton();
  EXPECT_FALSE(root.activeSelf());
  EXPECT_EQ(keypad->GetPasswords(), "3");
}

TEST_F(IntercomTest, TheTypedTextNeverGrowsPastTheCodeWithoutClearing) {
  // Every key but the clear key, in an order that keeps changing.
  for (size_t i = 0; i < 500; ++i) {
    // The remainder by 14 leaves out index 14, the clear key. The presses alternate between two
    // keys seven apart, and i / 14 moves the pair on: presses 0 to 13 use keys 0 and 7, presses 14
    // to 27 keys 1 and 8.
    Key((i * 7 + i / 14) % 14).OnPointerDown({});
    // Seven is the length of the longest entry, B and six characters of code.
    ASSERT_LE(keypad->GetPasswords().size(), 7u) << "after key " << i;
  }
}

TEST_F(IntercomTest, OnlyTheKeysOfThePadType) {
  // Calls the keypad directly, since no key could send these values. An unknown letter, several
  // characters and an empty string are each refused with one error, without a sound.
  for (const char* bad : {"D", "12", "", "AB"}) keypad->OnInputDown(bad);
  EXPECT_EQ(keypad->GetPasswords(), "");
  EXPECT_THAT(world.TakeEffects(), IsEmpty());
  ASSERT_EQ(world.errors.size(), 4u);
  EXPECT_THAT(world.errors[0], ::testing::HasSubstr("no key \"D\""));
}

TEST(Intercom, AKeypadWithoutFifteenKeysDoesNotLoad) {
  LockWorld world;
  try {
    // Fourteen keys leave out the last one, "C". The message has to name the field and both
    // counts.
    world.Load(Keypad(14));
    FAIL() << "the keypad loaded";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("buttonSides"));
    EXPECT_THAT(error.what(), ::testing::HasSubstr("15 keys, not 14"));
  }
}

}  // namespace
}  // namespace cutline::testing
