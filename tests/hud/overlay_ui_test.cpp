// The overlays of the game screen: panel, photo, notice slide.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/image.h"
#include "hud/panel_ui.h"
#include "hud/photo_ui.h"
#include "hud_world.h"
#include "language_scope.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using E = EVENT_TYPE;

// The last entry, panels/p1_text, is the version of panels/p1 with writing drawn in. The
// animator's index starts at -1, so a later reading of 1 has to come from showing the panel.
constexpr const char* kPanel = R"({"name": "Panel", "components": [
    {"type": "PanelUI", "panelImageList": ["panels/p0", "panels/p1", "panels/p2", "panels/p1_text"],
     "panelImage": "Picture", "animator": "."},
    {"type": "Animator", "parameters": {"integers": {"index": -1}}, "states": [{"name": "Idle"}]}],
  "children": [{"name": "Picture", "components": [{"type": "Image"}]}]})";

// Photo 3 has both a text-free picture and an English writing picture in localizedSpriteList,
// while photo 2 has just the text-free one. That gap lets the language test reach the fallback to
// the Korean photo.
constexpr const char* kPhoto = R"({"name": "Photo", "components": [
    {"type": "PhotoUI", "photoSpriteList": ["photos/photo_0", "photos/photo_1", "photos/photo_2", "photos/photo_3"],
     "localizedSpriteList": ["plain/photo_3", "plain/photo_3_us", "plain/photo_2"],
     "modelImage": "Model", "backgroundImage": "Backdrop", "textImage": "Model/Writing"}],
  "children": [
    {"name": "Backdrop", "components": [{"type": "Image"}]},
    {"name": "Model", "components": [{"type": "Image"}],
     "children": [{"name": "Writing", "components": [{"type": "Image"}]}]}]})";

constexpr const char* kNotice = R"({"name": "Notice", "components": [{"type": "NoticeSlideUI"}]})";

// One overlay in a session of its own, in a language.
struct Overlay {
  // The language is set once the session's world exists (it starts in English).
  Overlay(std::string_view language, const char* layout) : language_(language) {
    root = &world.Add(layout);
    // Whatever start-up logs or plays is dropped after this call, so the tests see the results of
    // their own events alone.
    world.Start(false);
    world.log.Clear();
    world.TakeEffects();
  }
  void Send(E id, int number) { world.bus.dispatchEvent(id, nullptr, EventArg(number)); }
  const Image& ImageAt(std::string_view path) const {
    return *root->Find(path)->GetComponent<Image>();
  }
  bool Active(std::string_view path) const { return root->Find(path)->activeSelf(); }

  HudWorld world;
  // Members are built in declaration order, so the language must stay below world to be set after
  // the world exists. It is also destroyed first, while the world is still there.
  LanguageScope language_;
  Node* root = nullptr;
};

TEST(OverlayUI, TheWrittenPanelHasItsOwnPictureOutsideKorean) {
  const std::pair<std::string_view, std::string_view> cases[] = {{"jp", "panels/p1_text"},
                                                                 {"kr", "panels/p1"}};
  for (const auto& [language, picture] : cases) {
    // A new session for each language keeps the first pass's open panel and animator value out of
    // the second.
    Overlay test(language, kPanel);
    EXPECT_FALSE(test.root->activeSelf());
    test.Send(E::SHOW_PANEL, 1);
    EXPECT_TRUE(test.root->activeSelf());
    EXPECT_EQ(test.ImageAt("Picture").picture(), picture) << language;
    // The animator gets the panel number that was sent, not the list position of the picture: in
    // Japanese the picture is entry 3, yet index is 1.
    EXPECT_EQ(test.root->GetComponent<Animator>()->GetInteger("index"), 1);
    // A panel number of -1 closes the overlay.
    test.Send(E::SHOW_PANEL, -1);
    EXPECT_FALSE(test.root->activeSelf());
  }
}

TEST(OverlayUI, APanelOutsideTheListIsNotShown) {
  Overlay t("kr", kPanel);
  // The list has four entries, 0 to 3, so 4 is the first number past its end. It must leave the
  // overlay closed and report one error.
  t.Send(E::SHOW_PANEL, 4);
  EXPECT_FALSE(t.root->activeSelf());
  EXPECT_EQ(t.world.errors.size(), 1u);
}

TEST(OverlayUI, ThePhotoClicksOnlyWhenTheOverlayOpens) {
  Overlay t("kr", kPhoto);
  t.Send(E::SHOW_PHOTO, 0);
  t.Send(E::SHOW_PHOTO, 1);
  // Two photos were shown but one click is expected, because the second arrived with the overlay
  // already open. Taking the effects also empties them, so the check after photo 3 starts from
  // nothing.
  EXPECT_THAT(t.world.TakeEffects(), ElementsAre("zipclick_01"));
  EXPECT_EQ(t.ImageAt("Model").picture(), "photos/photo_1");
  // -2 keeps the overlay up without photo and backdrop; the next photo is silent.
  t.Send(E::SHOW_PHOTO, -2);
  EXPECT_TRUE(t.root->activeSelf());
  EXPECT_FALSE(t.Active("Model"));
  EXPECT_FALSE(t.Active("Backdrop"));
  t.Send(E::SHOW_PHOTO, 3);
  EXPECT_THAT(t.world.TakeEffects(), IsEmpty());
  EXPECT_TRUE(t.Active("Model"));
  // Unlike -2, which keeps the root active, -1 closes the whole overlay, so the next photo counts
  // as an opening again.
  t.Send(E::SHOW_PHOTO, -1);
  EXPECT_FALSE(t.root->activeSelf());
  t.Send(E::SHOW_PHOTO, 2);
  // HIDE_PHOTO is the second way to close and carries no number. The single click found below
  // belongs to photo 2, which reopened the overlay.
  t.world.bus.dispatchEvent(E::HIDE_PHOTO);
  EXPECT_FALSE(t.root->activeSelf());
  EXPECT_THAT(t.world.TakeEffects(), ElementsAre("zipclick_01"));
}

TEST(OverlayUI, OtherLanguagesGetTheTextFreePhotoWithTheirWritingWhereTheSheetSays) {
  Overlay t("us", kPhoto);
  t.Send(E::SHOW_PHOTO, 3);
  EXPECT_EQ(t.ImageAt("Model").picture(), "plain/photo_3");
  EXPECT_TRUE(t.Active("Model/Writing"));
  EXPECT_EQ(t.ImageAt("Model/Writing").picture(), "plain/photo_3_us");
  // The layout gives the Writing node no position, so this value must have been set when the photo
  // was shown.
  EXPECT_EQ(t.root->Find("Model/Writing")->localPosition(), (Vec2{12, 22}));
  // Photo 2 has no English overlay: the Korean photo stands, without writing.
  t.Send(E::SHOW_PHOTO, 2);
  EXPECT_EQ(t.ImageAt("Model").picture(), "photos/photo_2");
  EXPECT_FALSE(t.Active("Model/Writing"));
}

TEST(OverlayUI, KoreanShowsThePhotoAsDrawn) {
  Overlay t("kr", kPhoto);
  // The text-free picture of photo 3 is in the list here too, so this checks that the language,
  // not the mere presence of an entry, decides which picture is used.
  t.Send(E::SHOW_PHOTO, 3);
  EXPECT_EQ(t.ImageAt("Model").picture(), "photos/photo_3");
  EXPECT_FALSE(t.Active("Model/Writing"));
}

TEST(OverlayUI, TheNoticeAsksTheQuestionExactlyOnePointFourSecondsLater) {
  Overlay t("kr", kNotice);
  // The argument is the text "7", not a number. It has to come back unchanged in
  // SHOW_EVIDENCE_SELECT, where the log prints it in quotes.
  t.world.bus.dispatchEvent(E::SHOW_NOTICE_SLIDE, nullptr, EventArg("7"));
  EXPECT_TRUE(t.root->activeSelf());
  EXPECT_THAT(t.world.TakeEffects(), ElementsAre("ui_show_choice"));
  // The two steps bracket the delay: at 1.35 s nothing may have been sent, and at 1.45 s the
  // question must be out and the slide closed.
  t.world.Advance(1.35);
  EXPECT_THAT(t.world.log.Lines({E::SHOW_EVIDENCE_SELECT}), IsEmpty());
  t.world.Advance(0.1);
  EXPECT_THAT(t.world.log.Lines({E::SHOW_EVIDENCE_SELECT}),
              ElementsAre("SHOW_EVIDENCE_SELECT \"7\""));
  EXPECT_FALSE(t.root->activeSelf());
}

}  // namespace
}  // namespace cutline::testing
