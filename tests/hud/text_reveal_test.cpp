/*
 * Checks what is drawn while a line is revealed step by step. AllSteps runs one reveal to its end
 * and collects the text of each step, so that a test can compare the whole sequence or examine
 * every entry with Count.
 */
#include "hud/text_reveal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cutline {
namespace {

std::vector<std::string> AllSteps(const std::string& line) {
  TextReveal reveal(line);
  std::vector<std::string> steps;
  while (auto shown = reveal.Step()) steps.push_back(*shown);
  return steps;
}

int Count(const std::string& text, const std::string& what) {
  int count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

TEST(TextReveal, TagsAreTakenWholeAndAnOpenColourIsClosed) {
  const std::string open = "<color=#D5533A>";
  const std::string line = "ab" + open + "cd</color>e";
  // Seven steps: two letters, the opening tag, two letters, the closing tag, the last letter.
  // Taking the real closing tag repeats the step before it, which already ended in a supplied one.
  EXPECT_EQ(AllSteps(line), (std::vector<std::string>{
                                "a",
                                "ab",
                                "ab" + open + "</color>",
                                "ab" + open + "c</color>",
                                "ab" + open + "cd</color>",
                                "ab" + open + "cd</color>",
                                line,
                            }));
}

TEST(TextReveal, EveryStepOfAColouredLineIsWellFormed) {
  const std::string line = "<color=#3A7BD5>Han</color> <color=#3A7BD5>Seojin</color> said";
  for (const std::string& shown : AllSteps(line)) {
    EXPECT_EQ(Count(shown, "<color="), Count(shown, "</color>")) << shown;
  }
}

TEST(TextReveal, CountsUtf16UnitsAndNeverDrawsHalfACharacter) {
  // "가" is one unit; the musical sign outside the basic plane two.
  const std::string line = "가\xF0\x9D\x84\x9E!";
  // Four units make four steps; the second ends between the sign's two units, so it repeats the
  // first.
  EXPECT_EQ(AllSteps(line), (std::vector<std::string>{"가", "가", "가\xF0\x9D\x84\x9E", line}));
}

TEST(TextReveal, AnUnclosedTagTakesTheRestOfTheLine) {
  // The "<" swallows "b" in the same step, and a closing tag is still supplied.
  EXPECT_EQ(AllSteps("a<b"), (std::vector<std::string>{"a", "a<b</color>"}));
  EXPECT_TRUE(AllSteps("").empty());
}

}  // namespace
}  // namespace cutline
