/*
 * Checks the two ways the title appears: Korean characters that drop into place one by one, or a
 * horizontal English line that fades in. Both tests choose a language, start the world, add the
 * same node tree and then move time past the moments at which parts settle. The language is chosen
 * before the title is added, because the box picks its layout and text from it.
 */
#include "frontend/title_text_box.h"

#include <gtest/gtest.h>

#include "engine/text.h"
#include "hud_world.h"
#include "language_scope.h"

namespace cutline::testing {
namespace {

// H starts with alpha 00, so its fade begins from invisible. The heights of C0 to C5 are the
// resting places to which the characters must come down.
constexpr const char* kTitle = R"({"name": "Title", "components": [
    {"type": "TitleTextBox", "titleTextHorizontal": "H", "titleTextCharList": ["C0", "C1", "C2", "C3", "C4", "C5"]}],
  "children": [{"name": "H", "components": [{"type": "Text", "color": "#ffffff00"}]},
    {"name": "C0", "rect": {"position": [0, 100]}, "components": [{"type": "Text"}]},
    {"name": "C1", "rect": {"position": [0, 60]}, "components": [{"type": "Text"}]},
    {"name": "C2", "rect": {"position": [0, 20]}, "components": [{"type": "Text"}]},
    {"name": "C3", "rect": {"position": [0, -20]}, "components": [{"type": "Text"}]},
    {"name": "C4", "rect": {"position": [0, -60]}, "components": [{"type": "Text"}]},
    {"name": "C5", "rect": {"position": [0, -100]}, "components": [{"type": "Text"}]}]})";

TEST(TitleTextBox, EastAsianTitlesComeDownCharacterByCharacter) {
  HudWorld world({}, {{"GAME_TITLE", "The House\nin the Rain", "빗속의 옛집"}});
  LanguageScope korean("kr");
  world.Start(false);
  Node& title = world.Add(kTitle);
  world.Frames(1);
  const Text& first = *title.Find("C0")->GetComponent<Text>();
  const Text& last = *title.Find("C5")->GetComponent<Text>();
  EXPECT_FALSE(title.Find("H")->activeSelf());
  EXPECT_EQ(first.text(), "빗");
  // The Korean title has six characters for six boxes, and the space counts as one: it takes C3,
  // so the last character lands in C5.
  EXPECT_EQ(title.Find("C3")->GetComponent<Text>()->text(), " ");
  EXPECT_EQ(last.text(), "집");
  EXPECT_FLOAT_EQ(first.alpha(), 0.0f);
  EXPECT_FLOAT_EQ(title.Find("C0")->anchoredPosition().y, TitleTextBox::kStartHeight);
  // Character 0 settles after 0.4 + 3 s, character 5 fades until 0.4 + 5.25 s.
  world.Advance(3.45);
  EXPECT_FLOAT_EQ(first.alpha(), 1.0f);
  EXPECT_FLOAT_EQ(title.Find("C0")->anchoredPosition().y, 100.0f);
  EXPECT_LT(last.alpha(), 1.0f);
  // 3.45 + 2.3 = 5.75 s, just past the 5.65 s at which character 5 is done.
  world.Advance(2.3);
  EXPECT_FLOAT_EQ(last.alpha(), 1.0f);
}

TEST(TitleTextBox, OtherLanguagesFadeInTheEnglishTitle) {
  HudWorld world;
  LanguageScope other("de_DE");
  world.Start(false);
  Node& title = world.Add(kTitle);
  world.Frames(1);
  const Text& horizontal = *title.Find("H")->GetComponent<Text>();
  EXPECT_TRUE(title.Find("H")->activeSelf());
  EXPECT_FALSE(title.Find("C0")->activeSelf());
  EXPECT_EQ(horizontal.text(), TitleTextBox::title_us);
  world.Advance(3.05);
  EXPECT_FLOAT_EQ(horizontal.alpha(), 1.0f);
}

}  // namespace
}  // namespace cutline::testing
