// A page of the endings collection: its heading per language and its tiles.
#include "investigation/ending_collection.h"

#include <gtest/gtest.h>

#include "content/language.h"
#include "engine/image.h"
#include "engine/text.h"
#include "game_over_world.h"

namespace cutline::testing {
namespace {

// Chapter index 2 is displayed as chapter 3 and named by CHAPTER_NAME_2. A tile's index picks its
// picture directly, but its name key counts from one: index 3 uses e/3 and ENDING_NAME_4. T4
// starts inactive to cover hidden tiles.
constexpr const char* kPage = R"({"name": "Page", "components": [
    {"type": "EndingCollection", "chapterIndex": 2, "chapterHead": "Head"}],
  "children": [
    {"name": "Head", "components": [{"type": "Text"}]},
    {"name": "Tiles", "children": [
      {"name": "T3", "components": [{"type": "EndingCollectionElement", "index": 3, "image": ".",
         "body": "Name", "endingImages": ["e/0", "e/1", "e/2", "e/3", "e/4"], "transparent": "e/blank"},
         {"type": "Image"}],
       "children": [{"name": "Name", "components": [{"type": "Text"}]}]},
      {"name": "T4", "active": false, "components": [{"type": "EndingCollectionElement", "index": 4,
         "image": ".", "body": "Name", "endingImages": ["e/0", "e/1", "e/2", "e/3", "e/4"],
         "transparent": "e/blank"}, {"type": "Image"}],
       "children": [{"name": "Name", "components": [{"type": "Text"}]}]}]}]})";

// A page built in one language. The override is set before the page is added, so that the heading
// is already composed in that language when the first frame has run.
struct Page {
  explicit Page(std::string_view language)
      : world({{"CHAPTER", "Chapter", "챕터", "第N章", "第N章"},
               {"CHAPTER_NAME_2", "The Key", "열쇠", "钥匙", "鑰匙"},
               {"ENDING_NAME_4", "Into the Dark", "어둠 속으로", "走入黑暗", "走入黑暗"}}) {
    Language::SetOverride(language);
    root = &world.Add(kPage);
    world.Frames(1);
  }
  std::string TextAt(std::string_view path) const {
    return root->Find(path)->GetComponent<Text>()->text();
  }
  std::string PictureAt(std::string_view path) const {
    return root->Find(path)->GetComponent<Image>()->picture();
  }

  GameOverWorld world;
  Node* root = nullptr;
};

TEST(EndingCollection, TheHeadingPutsTheNumberWhereTheLanguageWantsIt) {
  // Where the word for chapter contains an N, the number takes its place; elsewhere it follows the
  // word directly. The name comes after a space in both forms.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"kr", "챕터3 열쇠"}, {"us", "Chapter3 The Key"}, {"cn", "第3章 钥匙"}, {"tw", "第3章 鑰匙"}};
  for (const auto& [language, heading] : cases) {
    Page page(language);
    EXPECT_EQ(page.TextAt("Head"), heading) << language;
  }
}

TEST(EndingCollection, EachMenuOpeningShowsTheEndingsCollectedSoFar) {
  Page page("us");
  EXPECT_EQ(page.PictureAt("Tiles/T3"), "e/blank");
  EXPECT_EQ(page.TextAt("Tiles/T3/Name"), "");
  // Changing the record alone does not redraw a tile; the menu event that follows makes the page
  // read it again.
  page.world.record().endings = {3};
  page.world.bus.dispatchEvent(EVENT_TYPE::SHOW_MENU_UI, nullptr);
  EXPECT_EQ(page.PictureAt("Tiles/T3"), "e/3");
  EXPECT_EQ(page.TextAt("Tiles/T3/Name"), "Into the Dark");
  // A hidden tile is brought up to date as well.
  EXPECT_EQ(page.PictureAt("Tiles/T4"), "e/blank");
}

}  // namespace
}  // namespace cutline::testing
