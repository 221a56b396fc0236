#include "engine/text.h"

#include <gtest/gtest.h>

#include "engine/rich_text.h"
#include "engine/text_layout.h"
#include "platform/headless/fixed_advance_font_backend.h"

namespace cutline {
namespace {

std::vector<std::string> Lines(std::string_view text, float width) {
  FixedAdvanceFontBackend fonts;
  TextLayout layout = LayOutText({{std::string(text), {}}}, {20.0f, width, true, 1.0f}, &fonts);
  std::vector<std::string> lines;
  for (const auto& line : layout.lines) {
    std::string joined;
    for (const auto& piece : line.pieces) joined += piece.text;
    lines.push_back(joined);
  }
  return lines;
}

TEST(TextLayout, BreaksAtSpacesAndBetweenChineseOrJapaneseCharacters) {
  struct Case {
    const char* text;
    float width;  // ASCII and "…" are 10 units a character here, CJK 20
    std::vector<std::string> lines;
  } cases[] = {
      {"the quick brown fox", 100, {"the quick", "brown fox"}},
      {"a\nb", 100, {"a", "b"}},
      {"unbreakable", 50, {"unbre", "akabl", "e"}},
      {"あいうえおかき", 100, {"あいうえお", "かき"}},
      // No line starts with closing punctuation: the character before it
      // goes down along with it.
      {"あいうえ、おか", 90, {"あいう", "え、おか"}},
      {"あいうえお。", 100, {"あいうえ", "お。"}},
      {"「あいう」です", 80, {"「あい", "う」です"}},
      {"あいうえ「お」", 100, {"あいうえ", "「お」"}},  // nor ends with opening punctuation
      // Korean breaks at spaces, as Latin does, and inside a word only when
      // the word alone is too wide.
      {"우리는 집에 갔다", 100, {"우리는", "집에 갔다"}},
      {"그럼 계속할까요?", 150, {"그럼", "계속할까요?"}},
      {"아 가나다라마바사", 100, {"아", "가나다라마", "바사"}},
      // Latin, numbers and CJK punctuation keep their Korean particles.
      {"Enter를 누르면 3개가 남는다", 130, {"Enter를", "누르면 3개가", "남는다"}},
      {"「책」을 읽었다…", 100, {"「책」을", "읽었다…"}},
      {"Wait (really)!", 70, {"Wait", "(really)!"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text;
}

TEST(RichText, ColourTagsBecomeRunsAndUnknownTagsStay) {
  Color base{1, 1, 1, 0.5f};
  auto runs = ParseRichText("ab<color=#ff0000>cd<color=blue>e</color></color>f<b>g</color>", base);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "ab");
  EXPECT_EQ(runs[1].text, "cd");
  EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 0.5f})) << "a tag's alpha follows the label's";
  EXPECT_EQ(runs[2].color, (Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(runs[3].text, "f<b>g") << "an unknown tag shows, a stray closing tag goes";
  auto alpha = ParseRichText("<color=#00ff0080>x", {1, 1, 1, 1});
  EXPECT_NEAR(alpha[0].color.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(StripRichText("<color=#ff0000>Jin</color>ho <color=bad>x"), "Jinho <color=bad>x");
  EXPECT_EQ(Utf16Length("a한😀"), 4u);
}

}  // namespace
}  // namespace cutline
