/*
 * Pins down the lookups that turn content texts into commands, interactions, effects and
 * expression numbers. All of them match exactly, and each has its own answer for an unknown text:
 * NONE, a null pointer or -1. The phone check differs in that its answer depends on the character
 * table, which its test fills and empties again.
 */
#include "content/command_table.h"

#include <gtest/gtest.h>

#include "content/character_table.h"
#include "content/emotion_names.h"

namespace cutline {
namespace {

// "CF" is the text of CHAPTER_FLAG, and the longer "ChapterFlag" is no command: texts are not
// derived from the enum names.
TEST(CommandTable, CommandTextsMatchExactly) {
  struct Case {
    const char* text;
    FlagName name;
  };
  const Case cases[] = {
      {"Stop", FlagName::STOP},        {"Jump", FlagName::JUMP},
      {"CF", FlagName::CHAPTER_FLAG},  {"GameOver", FlagName::GAMEOVER},
      {"SFX", FlagName::SFX},          {"End", FlagName::END},
      {" Stop", FlagName::NONE},       {"stop", FlagName::NONE},
      {"Stop ", FlagName::NONE},       {"", FlagName::NONE},
      {"ChapterFlag", FlagName::NONE},
  };
  for (const Case& c : cases) EXPECT_EQ(CommandTable::FindFlagName(c.text), c.name) << c.text;
  // Every command keeps its number.
  int expected = 1;
  // The table must list the commands in the order of their enum values, from 1 upwards without
  // gaps; a command inserted in only one of the two places breaks the count here.
  for (const Command& command : CommandTable::Commands()) {
    EXPECT_EQ(static_cast<int>(command.name), expected++) << command.text;
  }
}

TEST(CommandTable, ClearMeansDifferentEventsUnderInteractionAndEffect) {
  // An unknown name gives a null pointer, so this has to hold before the result is dereferenced.
  ASSERT_NE(CommandTable::FindInteraction("Clear"), nullptr);
  EXPECT_EQ(CommandTable::FindInteraction("Clear")->event, EVENT_TYPE::HIDE_INTERACTION);
  EXPECT_EQ(CommandTable::FindEffect("Clear")->event, EVENT_TYPE::CLEAR_CHARACTER_MODEL);
  EXPECT_EQ(CommandTable::FindEffect("FireCrack")->argument, 1);
  EXPECT_EQ(CommandTable::FindEffect("Shadow")->argument, 0);
  EXPECT_EQ(CommandTable::FindInteraction("Tablet")->argument, -1);
  EXPECT_EQ(CommandTable::FindInteraction("tablet"), nullptr);
  EXPECT_EQ(CommandTable::InteractionValues().size(), 36u);
}

// The name compared is the Korean first name of row 1; the full name does not count.
TEST(CommandTable, ThePhoneContactsGivenNameSetsUpThePhone) {
  CharacterData data;
  data.dataArray.resize(2);
  data.dataArray[1].firstnamekr = "하람";
  data.dataArray[1].lastnamekr = "윤";
  CharacterTable::SetCharacters(data);
  EXPECT_TRUE(CommandTable::IsPhoneInfo("하람"));
  EXPECT_FALSE(CommandTable::IsPhoneInfo("윤하람"));
  EXPECT_FALSE(CommandTable::IsPhoneInfo(""));
  // With no rows there is no name to compare with, and an empty text must still not pass as a
  // match.
  CharacterTable::SetCharacters({});
  EXPECT_FALSE(CommandTable::IsPhoneInfo(""));
}

// Numbers run from 0, so -1 cannot be mistaken for an expression.
TEST(EmotionNames, NamesMapToExpressionNumbers) {
  EXPECT_EQ(EmotionNames::FindEmotionIndex("Idle"), 0);
  EXPECT_EQ(EmotionNames::FindEmotionIndex("Extra5"), 9);
  EXPECT_EQ(EmotionNames::FindEmotionIndex("idle"), -1);
  EXPECT_EQ(EmotionNames::FindEmotionIndex(""), -1);
}

}  // namespace
}  // namespace cutline
