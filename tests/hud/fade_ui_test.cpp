/*
 * Tests the two fades of the game screen by moving a HudWorld's clock by hand and reading the
 * image's alpha and the nodes' active flags. FadeUI is driven by bus events and also carries the
 * chapter card, whose date and place are checked in two languages. FadeScreen is called directly
 * through its static Instance and reports the end of a fade through a callback.
 */
#include "hud/fade_ui.h"

#include <gtest/gtest.h>

#include "engine/image.h"
#include "engine/text.h"
#include "hud/fade_screen.h"
#include "hud_world.h"
#include "language_scope.h"

namespace cutline::testing {
namespace {

using E = EVENT_TYPE;

// The path "." binds the image to the node that holds the component, while Date and Location are
// paths to its children.
constexpr const char* kFade = R"({"name": "Fade", "components": [
    {"type": "Image", "color": "#00000000"},
    {"type": "FadeUI", "image": ".", "date": "Date", "location": "Location"}],
  "children": [{"name": "Date", "components": [{"type": "Text"}]},
               {"name": "Location", "components": [{"type": "Text"}]}]})";

// Every chapter long enough for the cuts asked about, all in the hall.
StoryContent Hall() {
  StoryContent story;
  for (int chapter = 0; chapter < 6; ++chapter) story.Fill(chapter, 120, "1");
  return story;
}

// Holds its own copies of the strings, because the world they are read from ends when CardAt
// returns.
struct Card {
  std::string date;
  std::string location;
};

// The chapter card shown at a chapter and cut, in a language.
Card CardAt(std::string_view language, int chapterIndex, int cutIndex) {
  // A new world for each call, so no card, record or language carries over from one case to the
  // next.
  HudWorld world(Hall());
  LanguageScope scope(language);
  Node& fade = world.Add(kFade);
  world.Start(false);
  world.record().chapterIndex = chapterIndex;
  world.record().cutIndex = cutIndex;
  world.bus.dispatchEvent(E::SHOW_CHAPTER_FLOW);
  return {fade.Find("Date")->GetComponent<Text>()->text(),
          fade.Find("Location")->GetComponent<Text>()->text()};
}

TEST(FadeUI, TheChapterCardShowsTheDayOfTheChapterAndThePlace) {
  struct Case {
    std::string_view language;
    int chapter;
    int cut;
    std::string date;
    std::string location;
  };
  // The day can change inside a chapter: chapter index 0 shows the 21st up to cut 111 and the 22nd
  // from cut 112, the day chapter index 1 starts with. Chapter index 5 replaces the place name at
  // cut 0 only; at cut 1 the hall is back under the same date.
  const Case cases[] = {
      {"us", 2, 0, "23th, July", "Hall"},       {"us", 0, 111, "21th, July", "Hall"},
      {"us", 0, 112, "22th, July", "Hall"},     {"us", 4, 3, "25th, July", "Hall"},
      {"us", 5, 0, "28th, June", "Afterwards"}, {"us", 5, 1, "28th, June", "Hall"},
      {"kr", 0, 112, "7월 22일", "현관"},       {"kr", 1, 0, "7월 22일", "현관"},
      {"kr", 5, 0, "6월 28일", "그 후"},
  };
  for (const Case& c : cases) {
    const Card card = CardAt(c.language, c.chapter, c.cut);
    EXPECT_EQ(card.date, c.date) << c.language << " " << c.chapter << ":" << c.cut;
    EXPECT_EQ(card.location, c.location) << c.language << " " << c.chapter << ":" << c.cut;
  }
}

TEST(FadeUI, FadesTakeFourTenthsAndTheCardHidesAfterFiveSeconds) {
  HudWorld world(Hall());
  Node& fade = world.Add(kFade);
  world.Start(false);
  const Image& image = *fade.GetComponent<Image>();
  EXPECT_FALSE(fade.activeSelf());
  EXPECT_FALSE(fade.Find("Date")->activeSelf());
  world.bus.dispatchEvent(E::FADE_OUT, nullptr, EventArg(true));
  world.bus.dispatchEvent(E::SHOW_CHAPTER_FLOW);
  EXPECT_TRUE(fade.activeSelf());
  EXPECT_TRUE(fade.Find("Location")->activeSelf());
  // Just past the 0.4 seconds of the fade, so the alpha must have reached its end exactly.
  world.Advance(0.42);
  EXPECT_FLOAT_EQ(image.alpha(), 1.0f);
  world.bus.dispatchEvent(E::FADE_IN);
  world.Advance(0.42);
  EXPECT_FLOAT_EQ(image.alpha(), 0.0f);
  // It stays shown, clear.
  EXPECT_TRUE(fade.activeSelf());
  // The card has been up for 0.42 + 0.42 + 4.0 = 4.84 seconds here and must still show. The 0.2
  // seconds after that bring it to 5.04, past its five.
  world.Advance(4.0);
  EXPECT_TRUE(fade.Find("Date")->activeSelf());
  world.Advance(0.2);
  EXPECT_FALSE(fade.Find("Date")->activeSelf());
  EXPECT_FALSE(fade.Find("Location")->activeSelf());
}

TEST(FadeScreen, FadesOutBlockingTouchesAndCallsBackWhenDone) {
  HudWorld world;
  Node& screen = world.Add(R"({"name": "FadeScreen", "components": [
      {"type": "Image", "color": "#00000000", "raycastTarget": false},
      {"type": "FadeScreen", "fadeImage": "."}]})");
  world.Frames(1);
  // Instance is expected once a frame has run. ASSERT stops the test here, since the lines below
  // go through that pointer.
  ASSERT_EQ(FadeScreen::Instance, screen.GetComponent<FadeScreen>());
  int calls = 0;
  FadeScreen::Instance->FadeOut().SetFadeCallback([&calls] { ++calls; });
  EXPECT_TRUE(screen.GetComponent<Image>()->raycastTarget());
  // The end of the fade is bracketed: no call after 0.45 seconds, one after 0.55.
  world.Advance(0.45);
  EXPECT_EQ(calls, 0);
  world.Advance(0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(screen.GetComponent<Image>()->alpha(), 1.0f);
  FadeScreen::Instance->FadeIn();
  // Touches pass again as soon as the fade in begins, not when it ends.
  EXPECT_FALSE(screen.GetComponent<Image>()->raycastTarget());
  world.Advance(1.05);
  // The callback stays set after its first call, so the fade in reports its end through it as
  // well.
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace cutline::testing
