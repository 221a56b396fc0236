/*
 * Checks how a line of dialogue is typed out, skipped, replaced and hidden. SHOW_TEXT_BOX hands
 * over a speaker and a text; the first unit appears at once and the rest follow on the test clock,
 * until FINISH_TEXT_BOX marks the end. The language decides the typing speed, the size of the name
 * and whether the line is capitalised, so a test picks it before the box is made.
 */
#include "hud/text_box_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text.h"
#include "hud/text_box_content.h"
#include "hud_world.h"
#include "language_scope.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using E = EVENT_TYPE;

// Block lies outside the box, as its sibling, and starts inactive. The name's size of 30 is what
// Korean keeps and English reduces to 25.
constexpr const char* kTextBox = R"({"name": "Dialogue", "children": [
  {"name": "TextBox",
   "components": [{"type": "TextBoxUI", "nameTag": "NameTag", "head": "NameTag/Head",
                   "body": "Body", "block": "../Block"}],
   "children": [
     {"name": "NameTag", "children": [{"name": "Head", "components": [{"type": "Text", "fontSize": 30}]}]},
     {"name": "Body", "components": [{"type": "Text"}]}]},
  {"name": "Block", "active": false}]})";

// Speakers of the shared character sheet.
constexpr const char* kHaram = "윤하람";  // character 1, "#D5533A"

class TextBoxTest : public ::testing::Test {
 protected:
  void Make(std::string_view language = "us") {
    // Set before the box is added and started, so that its speed and font size follow this
    // language.
    language_.emplace(language);
    world.Add(kTextBox);
    world.Start(false);
    box = world.Find("/Canvas/Dialogue/TextBox").GetComponent<TextBoxUI>();
    body = world.Find("/Canvas/Dialogue/TextBox/Body").GetComponent<Text>();
    head = world.Find("/Canvas/Dialogue/TextBox/NameTag/Head").GetComponent<Text>();
    world.log.Clear();
  }
  void Show(std::string character, std::string text) {
    world.bus.dispatchEvent(
        E::SHOW_TEXT_BOX, nullptr,
        std::make_shared<TextBoxContent>(std::move(character), std::move(text)));
  }
  // Cast to int so that the comparisons with plain numbers do not mix signed and unsigned.
  int Finishes() const { return static_cast<int>(world.log.Lines({E::FINISH_TEXT_BOX}).size()); }

  HudWorld world;
  // Optional because the language is not known until Make is called.
  std::optional<LanguageScope> language_;
  TextBoxUI* box = nullptr;
  Text* body = nullptr;
  Text* head = nullptr;
};

TEST_F(TextBoxTest, ALineRevealsOneUnitPerWaitAndFinishesOneWaitAfterTheLast) {
  Make("kr");
  EXPECT_FLOAT_EQ(box->speed(), 0.07f);
  EXPECT_FLOAT_EQ(head->fontSize(), 30.0f);
  Show("", "abc");
  EXPECT_EQ(body->text(), "a");
  EXPECT_EQ(world.log.Lines({E::HIDE_EXIT_BUTTON}).size(), 1u);
  EXPECT_TRUE(world.Find("/Canvas/Dialogue/Block").activeSelf());
  world.Advance(0.07);
  EXPECT_EQ(body->text(), "ab");
  world.Advance(0.07);
  EXPECT_EQ(body->text(), "abc");
  // The letters came at 0, 0.07 and 0.14 s, so the finish is due at 0.21 s. This stops at 0.20 s,
  // and the next step passes it at 0.22 s.
  world.Advance(0.06);
  EXPECT_EQ(Finishes(), 0);
  world.Advance(0.02);
  EXPECT_EQ(Finishes(), 1);
}

TEST_F(TextBoxTest, EnglishCapitalisesTheLineWhileTypingAndAfterASkip) {
  Make("us");
  EXPECT_FLOAT_EQ(box->speed(), 0.015f);
  EXPECT_FLOAT_EQ(head->fontSize(), 25.0f);
  Show("", "hello");
  EXPECT_EQ(body->text(), "H");
  world.bus.dispatchEvent(E::SKIP_TEXT_BOX);
  EXPECT_EQ(body->text(), "Hello");
  // A skip finishes the line at once. The second that passes next must neither change the text nor
  // send a second finish.
  EXPECT_EQ(Finishes(), 1);
  world.Advance(1.0);
  EXPECT_EQ(body->text(), "Hello");
  EXPECT_EQ(Finishes(), 1);
}

TEST_F(TextBoxTest, KoreanKeepsTheLineAsWritten) {
  Make("kr");
  Show("", "hello");
  world.bus.dispatchEvent(E::SKIP_TEXT_BOX);
  EXPECT_EQ(body->text(), "hello");
}

TEST_F(TextBoxTest, TheNamePlateShowsAKnownSpeakerInColourAndNamesInTheLineAreColoured) {
  Make("us");
  Show(kHaram, "Haram is here.");
  EXPECT_TRUE(world.Find("/Canvas/Dialogue/TextBox/NameTag").activeSelf());
  EXPECT_EQ(head->text(), "Haram");
  // The red part of #D5533A is 0xD5, or 213 of 255, about 0.835; the tolerance absorbs float
  // rounding.
  EXPECT_NEAR(head->color().r, 0xD5 / 255.0, 1e-3);
  // The opening tag is taken whole with the first step.
  EXPECT_EQ(body->text(), "<color=#D5533A></color>");
  world.Frames(1);
  // The closing tag is supplied while the name is still incomplete, so the markup stays balanced
  // at each step. After the skip it stands behind the whole name.
  EXPECT_EQ(body->text(), "<color=#D5533A>H</color>");
  world.bus.dispatchEvent(E::SKIP_TEXT_BOX);
  EXPECT_EQ(body->text(), "<color=#D5533A>Haram</color> is here.");
}

TEST_F(TextBoxTest, AnUnknownSpeakerHidesThePlateAndIsBlack) {
  Make("us");
  Show("nobody", "A line.");
  EXPECT_FALSE(world.Find("/Canvas/Dialogue/TextBox/NameTag").activeSelf());
  EXPECT_EQ(head->text(), "");
  // Black must be set for an unknown speaker, or the colour of an earlier one could remain.
  EXPECT_EQ(head->color(), (Color{0, 0, 0, 1}));
  EXPECT_EQ(body->text(), "A");
}

TEST_F(TextBoxTest, ANewLineRestartsAndHidingStopsTheReveal) {
  Make("kr");
  Show("", "first line");
  // Two waits into the first line, so a reveal that carried on instead of restarting would show
  // more than the x expected below.
  world.Advance(0.14);
  Show("", "xyz");
  EXPECT_EQ(body->text(), "x");
  world.bus.dispatchEvent(E::HIDE_TEXT_BOX);
  EXPECT_FALSE(box->node().activeSelf());
  EXPECT_FALSE(world.Find("/Canvas/Dialogue/Block").activeSelf());
  EXPECT_EQ(world.log.Lines({E::SHOW_EXIT_BUTTON}).size(), 1u);
  world.Advance(1.0);
  EXPECT_EQ(body->text(), "x");
  // Hiding is not finishing: the reveal stops where it was and no finish is sent, although the
  // line stays available as the current content.
  EXPECT_EQ(Finishes(), 0);
  EXPECT_EQ(box->currentContent()->text, "xyz");
}

TEST_F(TextBoxTest, AnArgumentThatIsNoLineRevealsNothing) {
  Make("kr");
  // A bare number instead of a line: no content is stored, no text appears and no finish follows,
  // even after half a second.
  world.bus.dispatchEvent(E::SHOW_TEXT_BOX, nullptr, EventArg(3));
  world.Advance(0.5);
  EXPECT_EQ(box->currentContent(), nullptr);
  EXPECT_EQ(body->text(), "");
  EXPECT_EQ(Finishes(), 0);
}

}  // namespace
}  // namespace cutline::testing
