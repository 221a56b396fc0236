// The localising components on nodes of a runtime, with the game session
// holding the fixture content.

#include <gtest/gtest.h>

#include "content/localized_color.h"
#include "content/localized_image.h"
#include "content/localized_text.h"
#include "content_test_support.h"
#include "core/chapter_flag.h"
#include "core/game_manager.h"
#include "core/player_prefs.h"
#include "engine/image.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "platform/directory_resource_folder.h"
#include "platform/prefs/memory_preference_store.h"

namespace cutline {
namespace {

using testing::ScopedLanguage;

// The order of the members matters: runtime uses folder and errors through its services, so they
// are declared before it, are ready when Services() runs in the initialiser list, and outlive it
// on destruction.
class LocalizedComponents : public ::testing::Test {
 protected:
  LocalizedComponents() : runtime(Services()) {
    previous = PlayerPrefs::Bind(&store);
    runtime.CreateNode("GameManager").AddComponent<GameManager>();
    // One frame lets the manager start before a test adds nodes of its own.
    Frame();
  }
  ~LocalizedComponents() override {
    PlayerPrefs::Bind(previous);
    // The flag list is static and would otherwise carry over into the next test.
    ChapterFlag::flagList.clear();
  }

  RuntimeServices Services() {
    RuntimeServices services;
    services.resources = &folder;
    services.log = [this](const std::string& line) { errors.push_back(line); };
    return services;
  }
  void Frame() { runtime.Frame(1.0 / 60); }

  DirectoryResourceFolder folder{CUTLINE_FIXTURE_CONTENT_DIR};
  MemoryPreferenceStore store;
  PreferenceStore* previous = nullptr;
  std::vector<std::string> errors;
  Runtime runtime;
};

TEST_F(LocalizedComponents, TextShowsItsKeyAtStartAndOnEverySetKey) {
  ScopedLanguage english("us");
  Node& node = runtime.CreateNode("Label");
  Text& text = node.AddComponent<Text>();
  LocalizedText& localized = node.AddComponent<LocalizedText>();
  localized.key = "CHAPTER_NAME_1";
  Frame();
  EXPECT_EQ(text.text(), "The Memo");
  // SetKey changes the label at once, with no Frame in between; an unknown key shows as knf_ plus
  // the key.
  localized.SetKey("NO_SUCH_KEY");
  EXPECT_EQ(text.text(), "knf_NO_SUCH_KEY");
  // Overrides nest: while this one lives it hides the English one, and the next SetKey reads the
  // language anew.
  ScopedLanguage korean("kr");
  localized.SetKey("CHAPTER_NAME_1");
  EXPECT_EQ(text.text(), "메모");
  // Nothing may have been logged, so showing the unknown key above does not count as an error.
  for (const std::string& error : errors) ADD_FAILURE() << error;
}

TEST_F(LocalizedComponents, SetKeyBeforeStartFindsTheLabelItself) {
  ScopedLanguage japanese("jp");
  Node& node = runtime.CreateNode("Label");
  Text& text = node.AddComponent<Text>();
  LocalizedText& localized = node.AddComponent<LocalizedText>();
  // No frame has run since the node was made, so the component has not started and SetKey must
  // find the Text on its node without that.
  localized.SetKey("FIXTURE_NO_JP");
  EXPECT_EQ(text.text(), "");  // no Japanese column, no fallback
  localized.SetKey("CHAPTER_NAME_0");
  EXPECT_EQ(text.text(), "到着");
}

TEST_F(LocalizedComponents, ImageTakesThePictureOfTheLanguageAndItsSize) {
  struct Case {
    const char* language;
    const char* picture;
    Vec2 size;
  };
  const Case cases[] = {{"kr", "title_logo_kr", {100, 30}}, {"de_DE", "title_logo_us", {120, 40}}};
  for (const Case& c : cases) {
    ScopedLanguage language(c.language);
    // A new node for each case, because the test relies on the choice made when the component
    // starts.
    Node& node = runtime.CreateNode("Logo");
    Image& image = node.AddComponent<Image>();
    LocalizedImage& localized = node.AddComponent<LocalizedImage>();
    localized.kr = "title_logo_kr";
    localized.us = "title_logo_us";
    // With resize set, the node takes the size of the chosen picture: 100 by 30 for kr, 120 by 40
    // for de_DE, which uses the us picture.
    localized.resize = true;
    Frame();
    EXPECT_EQ(image.picture(), c.picture) << c.language;
    EXPECT_EQ(node.size(), c.size) << c.language;
  }
}

TEST_F(LocalizedComponents, ColourOfTheLanguage) {
  ScopedLanguage traditional("zh_TW");
  Node& node = runtime.CreateNode("Tint");
  Image& image = node.AddComponent<Image>();
  LocalizedColor& localized = node.AddComponent<LocalizedColor>();
  localized.tw = Color{0.5f, 0.25f, 0, 1};
  // A different colour in cn exposes a mix-up of the two Chinese columns.
  localized.cn = Color{0, 0, 1, 1};
  Frame();
  EXPECT_EQ(image.color(), (Color{0.5f, 0.25f, 0, 1}));
}

TEST_F(LocalizedComponents, ANodeWithoutTheWidgetIsReported) {
  Node& node = runtime.CreateNode("Bare");
  node.AddComponent<LocalizedText>().key = "CHAPTER";
  node.AddComponent<LocalizedColor>();
  Frame();
  // Exactly two lines: the frame in the constructor must have logged nothing, and the reports come
  // in the order the components were added. ASSERT stops the test before a shorter list is
  // indexed.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("no Text"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("no Image"), std::string::npos) << errors[1];
}

}  // namespace
}  // namespace cutline
