/*
 * Checks how LocalizedTable answers a key with the text of the current language. A test fills the
 * table through SetContents, sets the language with a ScopedLanguage where it matters, and calls
 * GetText. Lookups are cached, so tests repeat a call, or change the language or the contents
 * between calls, to show that nothing stale comes back.
 */
#include "content/localized_table.h"

#include <gtest/gtest.h>

#include "content_test_support.h"

namespace cutline {
namespace {

using testing::ScopedLanguage;

LocalizedTable MakeTable() {
  LocalizedTableList list;
  // The fields run KEY, us, kr, jp, cn, tw; the second GREETING must stay hidden behind the first.
  list.localized.push_back({"GREETING", "Hello", "안녕", "こんにちは", "你好", "妳好"});
  list.localized.push_back({"GREETING", "Hi again", "또", "また", "又", "又"});
  LocalizedData noJapanese;
  noJapanese.KEY = "NO_JP";
  noJapanese.US = "English";
  list.localized.push_back(noJapanese);
  LocalizedTable table;
  table.SetContents(std::move(list));
  return table;
}

TEST(LocalizedTable, ChoosesTheColumnOfTheDeviceLanguage) {
  // One table serves the whole loop, so a text cached for kr must not come back for jp.
  LocalizedTable table = MakeTable();
  for (auto [language, text] : {std::pair{"kr", "안녕"},
                                {"jp", "こんにちは"},
                                {"cn", "你好"},
                                {"tw", "妳好"},
                                {"us", "Hello"},
                                {"de_DE", "Hello"},
                                {"fr_FR", "Hello"}}) {
    ScopedLanguage scope(language);
    EXPECT_EQ(table.GetText("GREETING"), text) << language;
  }
}

TEST(LocalizedTable, TheFirstRecordOfAKeyWinsAlsoOnLaterCalls) {
  LocalizedTable table = MakeTable();
  ScopedLanguage english("us");
  EXPECT_EQ(table.GetText("GREETING"), "Hello");
  EXPECT_EQ(table.GetText("GREETING"), "Hello");
}

TEST(LocalizedTable, AMissingKeyShowsItselfEveryTime) {
  LocalizedTable table = MakeTable();
  EXPECT_EQ(table.GetText("UI_MISSING"), "knf_UI_MISSING");
  // The first miss must not leave an entry behind that changes the second answer.
  EXPECT_EQ(table.GetText("UI_MISSING"), "knf_UI_MISSING");
  EXPECT_EQ(table.GetText("greeting"), "knf_greeting");  // keys are case-sensitive
  EXPECT_EQ(table.GetText(""), "knf_");
}

TEST(LocalizedTable, AnAbsentColumnIsEmptyWithoutFallback) {
  LocalizedTable table = MakeTable();
  ScopedLanguage japanese("jp");
  // The key exists, so the answer is its empty column, neither knf_NO_JP nor the English text.
  EXPECT_EQ(table.GetText("NO_JP"), "");
}

TEST(LocalizedTable, NewContentsForgetTheCache) {
  LocalizedTable table = MakeTable();
  ScopedLanguage english("us");
  // This lookup fills the cache, which SetContents then has to drop.
  EXPECT_EQ(table.GetText("GREETING"), "Hello");
  LocalizedTableList other;
  other.localized.push_back({"GREETING", "Replaced", "", "", "", ""});
  table.SetContents(other);
  EXPECT_EQ(table.GetText("GREETING"), "Replaced");
  // A copy answers from its own texts.
  LocalizedTable copy = table;
  // Emptying the original after copying shows that the two share neither records nor cache.
  table.SetContents({});
  EXPECT_EQ(copy.GetText("GREETING"), "Replaced");
  EXPECT_EQ(table.GetText("GREETING"), "knf_GREETING");
}

}  // namespace
}  // namespace cutline
