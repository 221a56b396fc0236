// The hint offer: which hint a watched ad gives, the last hint and its
// button, and the hint button of the top bar.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/text.h"
#include "frontend/hint_button.h"
#include "frontend/popup_hint.h"
#include "frontend/popup_hint_detail.h"
#include "hint_world.h"

namespace cutline::testing {
namespace {

using E = EVENT_TYPE;

// Chapter 2 hints for evidences 3 (priority 2) and 5 (priority 1), one of
// chapter 1, and two of chapter 3 that say the same thing.
constexpr const char* kHintPopup = R"({"name": "Hint", "active": false, "components": [
    {"type": "PopupHint", "hintDatas": [
       {"id": 3, "image": "hints/h3", "priority": 2, "chapter": 2},
       {"id": 1, "image": "hints/h1", "priority": 0, "chapter": 1},
       {"id": 5, "image": "hints/h5", "priority": 1, "chapter": 2},
       {"id": 7, "image": "hints/h7", "priority": 0, "chapter": 3},
       {"id": 8, "image": "hints/h8", "priority": 1, "chapter": 3}],
     "mainRoot": "Main", "hintRoot": "Main/None", "buttonWatchAd": "Main/Watch",
     "buttonBack": "Main/Back", "buttonOpenLast": "Main/Last", "_popupHintDetail": "Detail"}],
  "children": [
    {"name": "Main", "components": [{"type": "VerticalLayoutGroup"}], "children": [
      {"name": "Watch", "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Last", "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Back", "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "None"}]},
    {"name": "Detail", "active": false, "components": [
       {"type": "PopupHintDetail", "buttonBack": "Back", "textDesc": "Text", "imgHint": "Picture"}],
     "children": [
       {"name": "Back", "components": [{"type": "Image"}, {"type": "Button"}]},
       {"name": "Text", "components": [{"type": "Text"}]},
       {"name": "Picture", "components": [{"type": "Image"}]}]}]})";

// The sentences for 7 and 8 are identical in both languages, which the same-sentence test relies
// on.
const std::vector<LocalizedText> kHintTexts = {
    {"EVIDENCE_HINT_3", "Look up at the wall.", "벽을 보세요."},
    {"EVIDENCE_HINT_5", "Remember the detective.", "형사를 떠올리세요."},
    {"EVIDENCE_HINT_7", "Check the sink.", "싱크대를 보세요."},
    {"EVIDENCE_HINT_8", "Check the sink.", "싱크대를 보세요."}};

// Opens the popup in a running session. The chapter index counts from zero while the hints name
// chapters from one, so the default index 1 selects the hints of chapter 2.
class PopupHintTest : public ::testing::Test {
 protected:
  explicit PopupHintTest(int chapterIndex = 1) : world(kHintTexts) {
    root = &world.Make(kHintPopup);
    world.record().chapterIndex = chapterIndex;
    hint = root->GetComponent<PopupHint>();
    hint->Open();
  }
  void Press(std::string_view path) { root->Find(path)->GetComponent<Button>()->Click(); }
  // The 0.2 s beyond the 0.5 s ad leave time for the result to be polled and for the next ad to
  // load in 0.1 s, so a test can watch several ads in a row.
  void WatchAd() {
    Press("Main/Watch");
    world.Advance(HintWorld::kAdSeconds + 0.2);
  }
  bool Shown(std::string_view path) const { return root->Find(path)->activeSelf(); }
  std::string DetailText() const { return root->Find("Detail/Text")->GetComponent<Text>()->text(); }
  std::string DetailPicture() const {
    return root->Find("Detail/Picture")->GetComponent<Image>()->picture();
  }

  HintWorld world;
  Node* root = nullptr;
  PopupHint* hint = nullptr;
};

// In chapter 2 the lower number goes first: hint 5 with priority 1, then hint 3 with priority 2.
// Hint 1 has priority 0 but belongs to chapter 1, so it is not given.
TEST_F(PopupHintTest, EachWatchedAdGivesTheMostUrgentHintLeftThenNothing) {
  WatchAd();
  ASSERT_TRUE(Shown("Detail"));
  EXPECT_EQ(DetailText(), "Remember the detective.");
  EXPECT_EQ(DetailPicture(), "hints/h5");
  EXPECT_TRUE(SplashScene::isRewarded);
  Press("Detail/Back");
  EXPECT_FALSE(Shown("Detail"));
  EXPECT_TRUE(Shown("Main/Last"));

  WatchAd();
  EXPECT_TRUE(Shown("Detail"));
  EXPECT_EQ(DetailText(), "Look up at the wall.");
  Press("Detail/Back");

  // The earlier ads have set this static flag, so it is cleared to show that an ad with no hint
  // left to give does not set it again.
  SplashScene::isRewarded = false;
  WatchAd();
  EXPECT_FALSE(Shown("Detail")) << "no hint is left in this chapter";
  EXPECT_FALSE(SplashScene::isRewarded);
  EXPECT_TRUE(root->activeSelf());
  // An ad that gives nothing leaves the previous hint in place, so it can still be opened again.
  EXPECT_EQ(hint->lastHint()->id, 3);
}

TEST_F(PopupHintTest, FindingTheLastHintsEvidenceForgetsIt) {
  EXPECT_FALSE(Shown("Main/Last"));
  // Calls the reward handler directly, which gives hint 5 without playing an ad.
  hint->OnRewarded();
  hint->OnClickDetailBack();
  hint->Close();
  hint->Open();
  EXPECT_TRUE(Shown("Main/Last"));
  // The placeholder and the button for the last hint exclude each other: one is hidden when the
  // other has something to show.
  EXPECT_FALSE(Shown("Main/None"));
  Press("Main/Last");
  EXPECT_TRUE(Shown("Detail"));
  EXPECT_EQ(DetailText(), "Remember the detective.");
  hint->OnClickDetailBack();

  // A hint's id is the number of the evidence it points to, so finding evidence 5 uses up hint 5.
  // The popup is reopened before the result is checked.
  world.record().evidences.push_back(5);
  hint->Close();
  hint->Open();
  EXPECT_EQ(hint->lastHint(), nullptr);
  EXPECT_FALSE(Shown("Main/Last"));
}

TEST_F(PopupHintTest, OpeningPopsTheWindowIn) {
  // The fixture has already opened the popup, so it is closed first to see a fresh opening from
  // scale 0.
  hint->Close();
  hint->Open();
  EXPECT_EQ(root->rectTransform().localScale, (Vec2{0, 0}));
  world.Advance(PopupHintDetail::kPopSeconds + 0.05);
  EXPECT_EQ(root->rectTransform().localScale, (Vec2{1, 1}));
  Press("Main/Back");
  EXPECT_FALSE(root->activeSelf());
}

// Index 2 selects chapter 3, whose hints 7 and 8 share one sentence.
class SameSentenceTest : public PopupHintTest {
 protected:
  SameSentenceTest() : PopupHintTest(2) {}
};

// Hint 7 has the lower priority number and is given first. Hint 8 would then only repeat the
// sentence just read, so it is not available and a second reward changes nothing.
TEST_F(SameSentenceTest, TwoHintsWithOneSentenceCountAsOneWhileTheFirstIsTheLast) {
  hint->OnRewarded();
  EXPECT_EQ(hint->lastHint()->id, 7);
  EXPECT_TRUE(hint->GetAvailableHints().empty());
  hint->OnRewarded();
  EXPECT_EQ(hint->lastHint()->id, 7) << "nothing given";
  // Once evidence 7 is found the other sentence is offered again.
  world.record().evidences.push_back(7);
  hint->Open();
  ASSERT_EQ(hint->GetAvailableHints().size(), 1u);
  EXPECT_EQ(hint->GetAvailableHints()[0]->id, 8);
}

TEST(PopupHintAd, WithoutAReadyAdThePopupStaysOpenAndGivesNothing) {
  // Only about 2.2 s pass in this test against a load of 10 s, so no ad can become ready.
  HintWorld world(kHintTexts, /*loadMs=*/10000);
  Node& root = world.Make(kHintPopup);
  world.record().chapterIndex = 1;
  auto* hint = root.GetComponent<PopupHint>();
  hint->Open();
  hint->OnClickShowReward();
  world.Advance(2.0);
  EXPECT_TRUE(root.activeSelf());
  EXPECT_FALSE(root.Find("Detail")->activeSelf());
  EXPECT_EQ(hint->lastHint(), nullptr);
  EXPECT_FALSE(SplashScene::isRewarded);
}

// The priorities are 2, 1 and 1, so b and c tie and b wins by coming first. An empty list gives a
// null pointer, which callers must expect.
TEST(PopupHintSelect, TheLowestPriorityWinsTheEarliestAmongEquals) {
  const HintData a{1, "", 2, 2}, b{2, "", 1, 2}, c{3, "", 1, 2};
  EXPECT_EQ(PopupHint::SelectHint({&a, &b, &c}), &b);
  EXPECT_EQ(PopupHint::SelectHint({}), nullptr);
}

// The chapter rule outranks the event: at index 0 even SHOW_HINT_BUTTON leaves the button hidden,
// while at index 1 it is visible from the start. Hiding works in both cases. Each round builds its
// own world, so no state carries over.
TEST(HintButton, StaysHiddenInTheFirstChapter) {
  for (const int chapterIndex : {0, 1}) {
    HintWorld world;
    world.Start(false);
    world.record().chapterIndex = chapterIndex;
    Node& button = world.Add(R"({"name": "Hint", "components": [{"type": "HintButton"}]})");
    world.Frames(1);
    EXPECT_EQ(button.activeSelf(), chapterIndex > 0);
    world.bus.dispatchEvent(E::SHOW_HINT_BUTTON, nullptr);
    EXPECT_EQ(button.activeSelf(), chapterIndex > 0);
    world.bus.dispatchEvent(E::HIDE_HINT_BUTTON, nullptr);
    EXPECT_FALSE(button.activeSelf());
  }
}

}  // namespace
}  // namespace cutline::testing
