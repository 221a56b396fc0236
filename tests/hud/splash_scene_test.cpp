/*
 * Checks what the title screen offers for a given saved game and launch history, and what its
 * buttons and windows then do. A test first prepares the saved record, the stored preferences and
 * the visit counters, then opens the title, which decides from them what to show. From there the
 * tests follow a new game into the game scene, the notice into the rating window, and chapter
 * select into a loaded game. SplashScene keeps its counters in static members that outlive a test,
 * so the fixture resets them.
 */
#include "frontend/splash_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/chapter_flag.h"
#include "core/game_manager.h"
#include "core/player_prefs.h"
#include "engine/scene_manager.h"
#include "frontend/new_game_button.h"
#include "frontend/popup_notice.h"
#include "frontend/select_chapter_popup.h"
#include "hud_world.h"
#include "platform/analytics.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using E = EVENT_TYPE;

// The paths starting with "../" lead from a component's node to its siblings under Title. The
// windows start inactive, so seeing one means the code opened it. SideButton starts active, so on
// a first run the code has to hide it.
constexpr const char* kTitle = R"({"name": "Title", "children": [
  {"name": "Splash", "components": [{"type": "SplashScene", "popupAskSideStart": "../AskSide",
     "ratingPopup": "../Rating", "newEpisodeNoticePopup": "../Notice", "btnSideChapter": "../SideButton"}]},
  {"name": "NewGame", "components": [{"type": "Image"}, {"type": "NewGameButton", "popup": "../AskNew"}]},
  {"name": "Continue", "components": [{"type": "Image"}, {"type": "LoadGameButton"}]},
  {"name": "ChapterSelect", "components": [{"type": "Image"}, {"type": "SelectChapterButton", "selectPopup": "../Chapters"}]},
  {"name": "SideButton"},
  {"name": "AskNew", "active": false},
  {"name": "AskSide", "active": false},
  {"name": "Rating", "active": false, "components": [{"type": "PopupRating"}]},
  {"name": "Notice", "active": false, "components": [{"type": "PopupNotice", "content": "Text"}],
   "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
  {"name": "Chapters", "active": false, "components": [{"type": "SelectChapterPopup",
     "chapterSelectButtonTexts": ["C0", "C1", "C2", "C3", "C4"]}],
   "children": [{"name": "C0", "components": [{"type": "Text"}]}, {"name": "C1", "components": [{"type": "Text"}]},
                {"name": "C2", "components": [{"type": "Text"}]}, {"name": "C3", "components": [{"type": "Text"}]},
                {"name": "C4", "components": [{"type": "Text"}]}]},
  {"name": "Fade", "components": [{"type": "Image", "color": "#00000000"}, {"type": "FadeScreen", "fadeImage": "."}]}]})";

// An analytics log that keeps the events' names.
class RecordingAnalytics final : public Analytics {
 public:
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
    // The name is copied because the view may not outlive the call.
    events.emplace_back(name);
    // Holds the count of the latest event alone, which is enough for a test that expects one
    // event.
    parameterCount = parameters.size();
  }
  std::vector<std::string> events;
  size_t parameterCount = 0;
};

StoryContent Short() {
  StoryContent story;
  // Six chapters of five cuts, enough for the saved chapters up to index 4 and for cut 3.
  for (int chapter = 0; chapter < 6; ++chapter) story.Fill(chapter, 5);
  return story;
}

class SplashTest : public ::testing::Test {
 protected:
  SplashTest() : world(Short()) {
    world.runtime->services().analytics = &analytics;
    // Starting a new game loads a scene called Game, so a minimal one must exist for the change to
    // succeed.
    world.runtime->layouts().AddScene("Game", R"({"nodes": [{"name": "GameCanvas"}]})");
    SplashScene::gameCount = 0;
    SplashScene::lobbyCount = 0;
    SplashScene::isRewarded = false;
  }
  ~SplashTest() override {
    // The constructor does not reset this flag, and a test that goes on to the game scene leaves
    // it true, so it is cleared here for the next test.
    SplashScene::splash = false;
    SplashScene::gameCount = 0;
    SplashScene::lobbyCount = 0;
  }
  // A previous run that reached `ending` (or none) and saved at chapter index `chapter`.
  void Saved(int chapter, std::vector<int32_t> endings) {
    UserData record;
    record.chapterIndex = chapter;
    record.cutIndex = 3;
    record.endings = std::move(endings);
    world.SaveRecord(record);
    // Marks the first launch as already done; without it the title would log FirstLaunch for a run
    // that has a saved game.
    PlayerPrefs::Store().SetString("key_fl", "true");
  }
  void Open() {
    world.Start(false);
    // The title joins a world that is already running and gets two frames to settle. Saved records
    // and counters must be in place before this call, since the title reads them as it opens.
    world.Add(kTitle);
    world.Frames(2);
  }
  bool Shown(std::string_view name) const {
    return world.Find("/Canvas/Title/" + std::string(name)).activeSelf();
  }

  // Declared above world so that it is destroyed after it; the world's services hold a pointer to
  // this object.
  RecordingAnalytics analytics;
  HudWorld world;
};

TEST_F(SplashTest, AFirstRunOffersOnlyANewGameAndMarksTheLaunch) {
  Open();
  EXPECT_FALSE(Shown("Continue"));
  EXPECT_FALSE(Shown("ChapterSelect"));
  EXPECT_FALSE(Shown("SideButton"));
  EXPECT_FALSE(Shown("Notice"));
  EXPECT_FALSE(Shown("Rating"));
  // Opening the title writes the mark itself, so the next launch sends no event.
  EXPECT_EQ(PlayerPrefs::Store().GetString("key_fl"), "true");
  EXPECT_THAT(analytics.events, ElementsAre("FirstLaunch"));
  EXPECT_EQ(analytics.parameterCount, 3u);
  EXPECT_FALSE(SplashScene::splash);
}

TEST_F(SplashTest, ALaterRunSendsNoLaunchEventAndOffersContinue) {
  Saved(1, {});
  Open();
  EXPECT_TRUE(analytics.events.empty());
  EXPECT_TRUE(Shown("Continue"));
  // A saved place in chapter index 1 is enough for Continue, but without an ending the chapter
  // choice stays hidden.
  EXPECT_FALSE(Shown("ChapterSelect"));
}

TEST_F(SplashTest, NewGameOverASavedGameAsksFirstAndKeepsTheEndings) {
  Saved(2, {3, 8});
  ChapterFlag::InitFlags();
  Open();
  // Set after the title has opened, to show below that erasing the saved game leaves this flag on.
  ChapterFlag::SetFlagTrue(FLAGS::GET_COIN);
  auto* button = world.Find("/Canvas/Title/NewGame").GetComponent<NewGameButton>();
  // With a saved game present the touch opens the question and starts nothing yet.
  button->OnTouched();
  EXPECT_TRUE(Shown("AskNew"));
  EXPECT_THAT(world.TakeEffects(), ElementsAre("common_popup"));
  EXPECT_TRUE(world.log.Lines({E::START_NEW_GAME}).empty());
  // Called directly in place of the window's confirming answer. The place goes back to chapter 0,
  // cut 0, while the endings are carried over into the new record.
  button->EraseAndStart();
  const std::optional<UserData> stored = world.Stored("data");
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->chapterIndex, 0);
  EXPECT_EQ(stored->cutIndex, 0);
  EXPECT_THAT(stored->endings, ElementsAre(3, 8));
  EXPECT_TRUE(ChapterFlag::IsFlagOn(FLAGS::GET_COIN));
  EXPECT_EQ(world.log.Lines({E::START_NEW_GAME}).size(), 1u);
  // The title fades out, then the game scene loads; the title is left.
  world.Advance(0.6);
  EXPECT_EQ(world.runtime->scenes().activeScene(), "Game");
  EXPECT_TRUE(SplashScene::splash);
  EXPECT_EQ(SplashScene::gameCount, 1);
  // Both counters began at 0 in the constructor, so one pass from the title to the game adds one
  // to each.
  EXPECT_EQ(SplashScene::lobbyCount, 1);
}

TEST_F(SplashTest, AfterTheMainEndingTheNoticeComesOnceButNoRatingOnTheFirstVisit) {
  Saved(0, {8});
  Open();
  EXPECT_TRUE(Shown("Notice"));
  EXPECT_TRUE(Shown("SideButton"));
  EXPECT_TRUE(Shown("ChapterSelect"));
  // The stored mark is what keeps the notice from coming up again.
  EXPECT_EQ(PlayerPrefs::Store().GetInt("NewEpisodeNoticed"), 1);
  world.Find("/Canvas/Title/Notice").GetComponent<PopupNotice>()->OnClose();
  EXPECT_FALSE(Shown("Notice"));
  // gameCount is still 0 here, so closing the notice does not lead on to the rating window.
  EXPECT_FALSE(Shown("Rating"));
}

TEST_F(SplashTest, ClosingTheNoticeOnASecondVisitAsksForTheRating) {
  Saved(0, {8});
  // Has to follow the constructor, which sets it to 0, and come before the title opens. It makes
  // this look like a return from the game.
  SplashScene::gameCount = 1;
  Open();
  world.Find("/Canvas/Title/Notice").GetComponent<PopupNotice>()->OnClose();
  EXPECT_TRUE(Shown("Rating"));
}

TEST_F(SplashTest, ChapterSelectRestoresTheChapterSnapshotOrKeepsTheSavedPlace) {
  Saved(4, {8});
  Open();
  GameManager& game = GameManager::getInstance();
  auto* chapters = world.Find("/Canvas/Title/Chapters").GetComponent<SelectChapterPopup>();
  // The index counts from zero and the label from one, so 2 gives Chapter 3.
  EXPECT_EQ(SelectChapterPopup::ChapterLabel(2), "Chapter 3 The Key");
  // No snapshot named capture3 has been stored, so the saved place, chapter index 4 and cut 3,
  // must stay as it is.
  chapters->OnStartChapter(3);
  EXPECT_EQ(world.record().chapterIndex, 4);
  EXPECT_EQ(world.record().cutIndex, 3);
  world.record().chapterIndex = 1;
  world.record().cutIndex = 0;
  // Stores the live record as the snapshot for chapter 1, which is why the record is altered
  // first.
  game.SaveJson("capture1");
  // Moves the live record away again, so the chapter 1 found after the next call must come from
  // the snapshot.
  world.record().chapterIndex = 4;
  chapters->OnStartChapter(1);
  EXPECT_EQ(world.record().chapterIndex, 1);
  EXPECT_THAT(world.record().endings, ElementsAre(8));
  // Both calls start the game, with a snapshot and without one.
  EXPECT_EQ(world.log.Lines({E::START_LOAD_GAME}).size(), 2u);
}

}  // namespace
}  // namespace cutline::testing
