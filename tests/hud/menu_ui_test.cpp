// The game menu: its tabs, its two switches, the title button, and a
// profile entry.
#include "hud/menu_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/image.h"
#include "engine/scene_manager.h"
#include "engine/text.h"
#include "frontend/sound_manager.h"
#include "frontend/splash_scene.h"
#include "hud/menu_info.h"
#include "hud_world.h"
#include "language_scope.h"
#include "menu_test_layout.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using E = EVENT_TYPE;

// Active, ImageAt and TextAt go through the menu pointer, which is null until Make has run, so a
// test calls Make first. The paths they take are those of kMenuLayout, and a path it lacks would
// be dereferenced as null.
class MenuUITest : public ::testing::Test {
 protected:
  void Make() {
    menu = &world.Add(kMenuLayout);
    world.Start(false);
    // Drops the sounds of the start, so that the effects a test reads are its own.
    world.TakeEffects();
  }
  void OpenMenu() { world.bus.dispatchEvent(E::SHOW_MENU_UI, nullptr); }
  bool Active(std::string_view path) const { return menu->Find(path)->activeSelf(); }
  const Image& ImageAt(std::string_view path) const {
    return *menu->Find(path)->GetComponent<Image>();
  }
  const Text& TextAt(std::string_view path) const {
    return *menu->Find(path)->GetComponent<Text>();
  }
  UserData& Record() const { return world.record(); }

  HudWorld world;
  Node* menu = nullptr;
};

// Tabs count from 0, so the third is page P2 with header T2. The choice is not remembered: tab 0
// is picked and the menu closed, yet the next opening shows P2 again. The colours of header and
// label are checked along with the page, as all three must change together.
TEST_F(MenuUITest, OpensHiddenUntilAskedThenAlwaysOnTheThirdTab) {
  Make();
  EXPECT_FALSE(menu->activeSelf());
  OpenMenu();
  EXPECT_TRUE(menu->activeSelf());
  EXPECT_THAT(world.TakeEffects(), ElementsAre("common_popup", "common_btn"));
  EXPECT_FALSE(Active("Pages/P0"));
  EXPECT_FALSE(Active("Pages/P1"));
  EXPECT_TRUE(Active("Pages/P2"));
  EXPECT_EQ(ImageAt("Tabs/T2").color(), MenuUI::kSelectedTab);
  EXPECT_EQ(ImageAt("Tabs/T0").color(), MenuUI::kIdleTab);
  EXPECT_EQ(TextAt("Tabs/T2/Label").color(), MenuUI::kSelectedLabel);
  EXPECT_EQ(TextAt("Tabs/T1/Label").color(), MenuUI::kIdleLabel);

  auto* ui = menu->GetComponent<MenuUI>();
  ui->OnSetState(0);
  EXPECT_TRUE(Active("Pages/P0"));
  EXPECT_FALSE(Active("Pages/P2"));
  EXPECT_EQ(ImageAt("Tabs/T0").color(), MenuUI::kSelectedTab);
  ui->OnCloseButton();
  EXPECT_FALSE(menu->activeSelf());
  EXPECT_THAT(world.log.Lines({E::HIDE_MENU_UI}), ElementsAre("HIDE_MENU_UI"));
  // Opened again, it is back on the third tab.
  OpenMenu();
  EXPECT_TRUE(Active("Pages/P2"));
  EXPECT_FALSE(Active("Pages/P0"));
}

TEST_F(MenuUITest, TheTitleButtonShowsOnlyInTheGameOnceTheStoryIsCleared) {
  Make();
  struct Case {
    bool inGame;
    bool cleared;
    bool shown;
  };
  // Each row breaks at most one condition, so neither can be dropped unnoticed. Endings 3 and 8
  // together count as cleared, while 3 alone does not.
  for (const Case& c :
       {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
    SplashScene::splash = c.inGame;
    Record().endings = c.cleared ? std::vector<int32_t>{3, 8} : std::vector<int32_t>{3};
    // The menu stays open between rows. Sending the event again is enough to work out the button
    // anew from the current record and flag.
    OpenMenu();
    EXPECT_EQ(Active("Title"), c.shown) << c.inGame << c.cleared;
  }
}

TEST_F(MenuUITest, TheNewcomerShowsOnceHerChapterHasStarted) {
  Make();
  OpenMenu();
  EXPECT_FALSE(Active("Pages/P1/Soy"));
  // A save under this key is the only thing that changes between the two openings, so the menu
  // must look for it each time it opens.
  GameManager::getInstance().SaveJson("capture3");
  OpenMenu();
  EXPECT_TRUE(Active("Pages/P1/Soy"));
}

TEST_F(MenuUITest, TheSwitchesFollowTheSoundManager) {
  Make();
  SoundManager& sound = *SoundManager::Instance();
  // Set behind the menu's back, before it opens: the switches are read from the sound manager at
  // opening and keep no state of their own. Music is left on, so the two switches must differ.
  sound.IsSFXOn = false;
  OpenMenu();
  EXPECT_EQ(ImageAt("Sfx").picture(), "ui/switch_off");
  EXPECT_EQ(TextAt("Sfx/Label").text(), "OFF");
  EXPECT_EQ(ImageAt("Music").picture(), "ui/switch_on");
  EXPECT_EQ(TextAt("Music/Label").text(), "ON");

  auto* ui = menu->GetComponent<MenuUI>();
  // Each of these handlers flips its setting: music goes from on to off here, and the effects go
  // from off back to on at the end.
  ui->OnSetMusic();
  EXPECT_FALSE(sound.IsMusicOn);
  EXPECT_EQ(ImageAt("Music").picture(), "ui/switch_off");
  EXPECT_EQ(TextAt("Music/Label").text(), "OFF");
  // The sound manager was told: the music channel went quiet.
  const auto& entries = world.audio.entries();
  // Reading the last entry of an empty list would be undefined, so the test stops here if nothing
  // was recorded.
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.back().kind, "musicVolume");
  EXPECT_EQ(entries.back().volume, 0.0f);
  ui->OnSetSFX();
  EXPECT_TRUE(sound.IsSFXOn);
  EXPECT_EQ(TextAt("Sfx/Label").text(), "ON");
}

TEST_F(MenuUITest, BackToTheTitleSavesTheProgressFirst) {
  Make();
  Record().cutIndex = 7;
  menu->GetComponent<MenuUI>()->OnSplashButton();
  // No frame runs after the click, so the record is already stored while the scene load is still
  // pending. A load that came first could leave cut 7 unsaved.
  ASSERT_TRUE(world.Stored("data").has_value());
  EXPECT_EQ(world.Stored("data")->cutIndex, 7);
  EXPECT_TRUE(world.runtime->scenes().loadPending());
  EXPECT_THAT(world.TakeEffects(), ElementsAre("common_btn"));
}

TEST(MenuInfo, ShowsThePersonOfItsNumberInTheDeviceLanguage) {
  // Index 2 leads to three things: the keys CHAR_NAME_2 and CHAR_INFO_2, and the third picture of
  // spriteList, char2, as that list counts from 0. The last string of each text is the Korean one
  // expected below.
  HudWorld world({}, {{"CHAR_NAME_2", "Minjae", "민재"}, {"CHAR_INFO_2", "A student.", "학생."}});
  LanguageScope korean("kr");
  world.Start(false);
  Node& entry = world.Add(R"({"name": "Entry", "components": [
      {"type": "MenuInfo", "index": 2, "spriteList": ["profiles/char0", "profiles/char1", "profiles/char2"],
       "profile": "Face", "nameText": "Name", "detailText": "Info"}],
    "children": [{"name": "Face", "components": [{"type": "Image"}]},
                 {"name": "Name", "components": [{"type": "Text"}]},
                 {"name": "Info", "components": [{"type": "Text"}]}]})");
  // The entry is added after the world has started, so it needs a frame of its own before its
  // fields are filled.
  world.Frames(1);
  EXPECT_EQ(entry.Find("Face")->GetComponent<Image>()->picture(), "profiles/char2");
  EXPECT_EQ(entry.Find("Name")->GetComponent<Text>()->text(), "민재");
  EXPECT_EQ(entry.Find("Info")->GetComponent<Text>()->text(), "학생.");
  EXPECT_TRUE(world.errors.empty());
}

}  // namespace
}  // namespace cutline::testing
