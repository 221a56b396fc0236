// The continue offer after a game over: a watched ad goes back to the last
// decision through the title; the restart runs the game over's back action.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/button.h"
#include "engine/scene_manager.h"
#include "frontend/popup_reward.h"
#include "hint_world.h"

namespace cutline::testing {
namespace {

constexpr const char* kRewardPopup = R"({"name": "Reward", "active": false, "components": [
    {"type": "PopupReward", "buttonWatchAd": "Watch", "buttonRestart": "Restart"}],
  "children": [{"name": "Watch", "components": [{"type": "Image"}, {"type": "Button"}]},
               {"name": "Restart", "components": [{"type": "Image"}, {"type": "Button"}]}]})";

// Opens the popup with a back action that only counts its calls, which tells a restart from a
// continue: the first must run it once, the second not at all.
struct RewardTest : ::testing::Test {
  explicit RewardTest(int loadMs = 100) : world({}, loadMs) {
    root = &world.Make(kRewardPopup);
    reward = root->GetComponent<PopupReward>();
    reward->OnEventkBack = [this] { ++backs; };
    reward->Open();
  }
  void Press(std::string_view path) { root->Find(path)->GetComponent<Button>()->Click(); }

  HintWorld world;
  Node* root = nullptr;
  PopupReward* reward = nullptr;
  int backs = 0;
};

TEST_F(RewardTest, AWatchedAdContinuesFromTheLastDecisionThroughTheTitle) {
  UserData decision(2, 14, 60, 9, {4, 6});
  // Stores the decision as "data", loads that into the local data handler and saves it again as
  // "last_select_point", the entry the continue goes back to.
  world.SaveRecord(decision);
  GameManager::getInstance().GetLocalDataHandler().SetUserData(world.Stored("data"));
  GameManager::getInstance().SaveJson("last_select_point");
  world.record() = UserData(2, 0, 100, 0, {}, {3});  // the chapter's start, after the game over

  // The scene change at the end needs a Splash layout to load; an empty one is enough.
  world.folder.files["scenes/Splash.json"] = R"({"nodes": []})";

  Press("Watch");
  world.Frames(1);
  EXPECT_TRUE(root->activeSelf()) << "the ad plays first";
  world.Advance(HintWorld::kAdSeconds);
  EXPECT_EQ(world.runtime->scenes().activeScene(), "Splash");
  EXPECT_TRUE(SplashScene::isRewarded);
  EXPECT_EQ(world.record().cutIndex, 14);
  EXPECT_EQ(world.record().suspicionPoint, 60);
  EXPECT_EQ(world.record().evidences, (std::vector<int32_t>{4, 6}));
  // The saved decision holds no endings, while the record in play holds ending 3. The result
  // therefore takes its progress from the decision but keeps the endings already reached.
  EXPECT_EQ(world.record().endings, (std::vector<int32_t>{3})) << "the endings stay";
  EXPECT_EQ(world.Stored("data"), world.record()) << "saved, as the title saves nothing";
  EXPECT_EQ(backs, 0);
}

// The restart needs no ad: the popup closes and the back action runs during the click, with no
// frame in between.
TEST_F(RewardTest, RestartClosesAndRunsTheBackAction) {
  Press("Restart");
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(SplashScene::isRewarded);
}

struct RewardWithoutAdTest : RewardTest {
  RewardWithoutAdTest() : RewardTest(/*loadMs=*/10000) {}
};

// The ad takes 10 s to load and only about 2.2 s pass. The cut index of 3 is a marker: it would
// change if the last decision were restored without a watched ad.
TEST_F(RewardWithoutAdTest, NoReadyAdLeavesTheOfferOpen) {
  world.record().cutIndex = 3;
  Press("Watch");
  world.Advance(2.0);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_FALSE(world.runtime->scenes().loadPending());
  EXPECT_EQ(world.record().cutIndex, 3);
}

}  // namespace
}  // namespace cutline::testing
