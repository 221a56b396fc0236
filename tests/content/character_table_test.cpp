/*
 * Checks the lookups of the character table and the colour parser they rely on for markup colours.
 * The table is static state, so the fixture fills it before each test and empties it afterwards,
 * and a test may replace the rows for itself. Names also depend on the current language, which the
 * cases set one at a time through ScopedLanguage. Unknown speakers are expected to give plain
 * fallback values, not exceptions.
 */
#include "content/character_table.h"

#include <gtest/gtest.h>

#include "content/html_color.h"
#include "content_test_support.h"

namespace cutline {
namespace {

using testing::ScopedLanguage;

// Rows 0-16 with speakers "S0" ... "S16"; rows 0-5 have Korean and English
// names, the others a single first name.
class CharacterTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CharacterData data;
    for (int n = 0; n < 17; ++n) {
      CharacterDataData& row = data.dataArray.emplace_back();
      row.index = n;
      row.speaker = n == 12 ? "???" : "S" + std::to_string(n);
      // The row number is written in decimal but parsed as hexadecimal: row 2 gets "#000002",
      // while row 12 gets "#000012", which is blue 18.
      row.color = "#0000" + std::string(n < 10 ? "0" : "") + std::to_string(n);
      row.firstnamekr = "이름" + std::to_string(n);
      row.firstnameus = "First" + std::to_string(n);
      row.firstnamejp = "名" + std::to_string(n);
      if (n <= 5) {
        row.lastnamekr = "성" + std::to_string(n);
        row.lastnameus = "Last" + std::to_string(n);
      }
    }
    // Row 3 keeps its names but has an unreadable colour, so the colour test can tell a bad colour
    // from an unknown speaker.
    data.dataArray[3].color = "not a colour";
    CharacterTable::SetCharacters(data);
  }
  void TearDown() override { CharacterTable::SetCharacters({}); }
};

// Matching is exact: a different case or a trailing space finds nothing, and -1 stands for no row.
TEST_F(CharacterTableTest, SpeakerTextsMapToTheirRows) {
  EXPECT_EQ(CharacterTable::GetCharacterIndex("S0"), 0);
  EXPECT_EQ(CharacterTable::GetCharacterIndex("S16"), 16);
  EXPECT_EQ(CharacterTable::GetCharacterIndex("???"), 12);
  EXPECT_EQ(CharacterTable::GetCharacterIndex(""), -1);
  EXPECT_EQ(CharacterTable::GetCharacterIndex("s0"), -1);
  EXPECT_EQ(CharacterTable::GetCharacterIndex("S0 "), -1);
}

// Row 17 is the first one past the limit, so its speaker is not found although the row exists.
// When two rows share a speaker, the lower row wins: 2, not 4.
TEST_F(CharacterTableTest, OnlyRowsUpTo16AreSpeakers) {
  CharacterData data;
  data.dataArray.resize(18);
  data.dataArray[17].speaker = "late";
  data.dataArray[2].speaker = "twice";
  data.dataArray[4].speaker = "twice";
  CharacterTable::SetCharacters(data);
  EXPECT_EQ(CharacterTable::GetCharacterIndex("late"), -1);
  EXPECT_EQ(CharacterTable::GetCharacterIndex("twice"), 2);
}

// Korean joins last and first name without a space, and row 7, which has no last name, gives the
// first name alone. French falls back to the English column, but a supported language with an
// empty column gives an empty name, not a fallback.
TEST_F(CharacterTableTest, SpeakerNameIsKoreanFullNameOrTheFirstName) {
  struct Case {
    const char* language;
    const char* speaker;
    std::string name;
  };
  const Case cases[] = {
      {"kr", "S3", "성3이름3"}, {"us", "S3", "First3"}, {"jp", "S3", "名3"},
      {"fr", "???", "First12"}, {"kr", "S7", "이름7"},  {"tw", "S3", ""},  // no tw column filled
      {"kr", "", ""},           {"us", "nobody", ""},
  };
  for (const Case& c : cases) {
    // The override ends with each pass of the loop, so no case inherits the language of the one
    // before.
    ScopedLanguage language(c.language);
    EXPECT_EQ(CharacterTable::GetCharacterName(std::string_view(c.speaker)), c.name)
        << c.language << " " << c.speaker;
  }
}

// An empty speaker, an unknown one and a row whose colour does not parse all give opaque black.
TEST_F(CharacterTableTest, ColourOfASpeaker) {
  EXPECT_EQ(CharacterTable::GetCharacterColor("S1"), (Color{0, 0, 1.0f / 255, 1}));
  EXPECT_EQ(CharacterTable::GetCharacterColor(""), (Color{0, 0, 0, 1}));
  EXPECT_EQ(CharacterTable::GetCharacterColor("nobody"), (Color{0, 0, 0, 1}));
  EXPECT_EQ(CharacterTable::GetCharacterColor("S3"), (Color{0, 0, 0, 1}));  // does not parse
}

// A full name is wrapped in two parts, last and first name each in its own tags, with the English
// space left between them. A first name is also coloured alone. Names already wrapped as part of a
// full name must not be wrapped a second time.
TEST_F(CharacterTableTest, FilterColoursTheNamesOfTheMainCharacters) {
  struct Case {
    const char* language;
    std::string input;
    std::string output;
  };
  const std::string c2 = "<color=#000002>";
  const Case cases[] = {
      {"us", "No names here.", "No names here."},
      {"us", "First7 is not coloured.", "First7 is not coloured."},
      {"us", "Ask Last2 First2, not First2.",
       "Ask " + c2 + "Last2</color> " + c2 + "First2</color>, not " + c2 + "First2</color>."},
      {"kr", "성2이름2와 이름2",
       c2 + "성2</color>" + c2 + "이름2</color>와 " + c2 + "이름2</color>"},
      // A lone last name is no full name.
      {"us", "Last2 alone", "Last2 alone"},
  };
  for (const Case& c : cases) {
    ScopedLanguage language(c.language);
    EXPECT_EQ(CharacterTable::FilterStringByName(c.input), c.output) << c.input;
  }
}

// Rows outside the table, on either side, give an empty name.
TEST_F(CharacterTableTest, KoreanFirstNameOfARow) {
  EXPECT_EQ(CharacterTable::GetKoreanFirstName(1), "이름1");
  EXPECT_EQ(CharacterTable::GetKoreanFirstName(40), "");
  EXPECT_EQ(CharacterTable::GetKoreanFirstName(-1), "");
}

// Short forms double each digit, so the alpha 8 of "#0f08" becomes 0x88, which is 136. Four digits
// are read as red, green, blue and alpha: "#FF00" is yellow with alpha 0, not a cut-off six-digit
// colour. The leading # is required.
TEST(HtmlColor, ParsesTheHexadecimalForms) {
  struct Case {
    const char* text;
    std::optional<Color> color;
  };
  const Case cases[] = {
      {"#FF0000", Color{1, 0, 0, 1}},
      {"#00ff0080", Color{0, 1, 0, 128.0f / 255}},
      {"#f00", Color{1, 0, 0, 1}},
      {"#0f08", Color{0, 1, 0, 136.0f / 255}},
      {"FF0000", std::nullopt},
      {"#FF00", Color{1, 1, 0, 0}},
      {"#GG0000", std::nullopt},
      {"#12345", std::nullopt},
      {"", std::nullopt},
      {"red", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseHtmlColor(c.text), c.color) << c.text;
  }
}

}  // namespace
}  // namespace cutline
