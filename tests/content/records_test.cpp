// The localised getters and lookups of the content records.

#include <gtest/gtest.h>

#include "content/chapter.h"
#include "content/evidence.h"
#include "content/item.h"
#include "content/tablet_content.h"
#include "content/text_list.h"
#include "content_test_support.h"

namespace cutline {
namespace {

using testing::ScopedLanguage;

// Counts the pages of an item in the current language: "a&b&c" has three, a text without '&' has
// one.
size_t Pages(const Item& item) {
  return SplitList(item.Text(), '&').size();
}

// The field text holds the Korean column. An empty or unset column comes back empty even when
// others are filled, while a language without a column of its own, such as de_DE, reads us.
TEST(Records, TextGettersFollowTheDeviceLanguageWithoutFallback) {
  Item item;
  item.text = "하나&둘&셋";
  item.us = "only one page";
  item.jp = "";
  item.cn = "cn";
  item.tw = "tw";
  Cut cut;
  cut.text = "줄";
  cut.us = "line";
  cut.tw = "行";
  struct Case {
    const char* language;
    std::string itemText;
    std::string cutText;
  };
  const Case cases[] = {
      {"kr", "하나&둘&셋", "줄"},
      {"jp", "", ""},
      {"cn", "cn", ""},
      {"tw", "tw", "行"},
      {"us", "only one page", "line"},
      {"de_DE", "only one page", "line"},
  };
  for (const Case& c : cases) {
    ScopedLanguage language(c.language);
    EXPECT_EQ(item.Text(), c.itemText) << c.language;
    EXPECT_EQ(cut.Text(), c.cutText) << c.language;
  }
}

// The number of pages depends on the language: the Korean text splits into three and the English
// one stays whole, so a page number valid in one language can be out of range in another.
TEST(Records, ItemPagesComeFromTheChosenColumnAlone) {
  Item item;
  item.text = "하나&둘&셋";
  item.us = "only one page";
  {
    ScopedLanguage korean("kr");
    EXPECT_EQ(Pages(item), 3u);
  }
  ScopedLanguage english("us");
  EXPECT_EQ(Pages(item), 1u);
}

// The fields without a suffix are the Korean ones. Each getter chooses within its own group of
// fields, and a filled infous does not stand in for an empty infojp.
TEST(Records, EvidenceNameInfoAndQuestionChooseTheirColumns) {
  Evidence evidence;
  evidence.name = "메모";
  evidence.namejp = "メモ";
  evidence.nametw = "便條";
  evidence.namecn = "便条";
  evidence.nameus = "Memo";
  evidence.info = "찢어진 메모";
  evidence.infous = "A torn memo";
  evidence.questioncn = "问";
  for (auto [language, name] :
       {std::pair{"kr", "메모"}, {"jp", "メモ"}, {"tw", "便條"}, {"cn", "便条"}, {"fr", "Memo"}}) {
    ScopedLanguage scope(language);
    EXPECT_EQ(evidence.Name(), name) << language;
  }
  ScopedLanguage japanese("jp");
  EXPECT_EQ(evidence.Info(), "");  // an empty infojp stays empty
  ScopedLanguage chinese("cn");
  EXPECT_EQ(evidence.Question(), "问");
}

TEST(Records, TabletContentGettersChooseTheirColumns) {
  TabletContent content;
  content.head = "머리";
  content.bodyjp = "本文";
  content.tagtw = "標籤";
  content.headus = "Head";
  ScopedLanguage korean("kr");
  EXPECT_EQ(content.Head(), "머리");
  // The Korean override is still alive here and in the lines below; the newest override counts.
  ScopedLanguage japanese("jp");
  EXPECT_EQ(content.Body(), "本文");
  ScopedLanguage traditional("tw");
  EXPECT_EQ(content.Tag(), "標籤");
  ScopedLanguage other("es");
  EXPECT_EQ(content.Head(), "Head");
}

TEST(Records, FindReturnsTheFirstRecordOfANumber) {
  ItemTable items;
  ItemList list;
  // Find goes by the index field, not by position: 5 occurs twice and must yield "first".
  for (auto [index, name] : {std::pair{5, "first"}, {9, "other"}, {5, "second"}}) {
    Item& item = list.itemList.emplace_back();
    item.index = index;
    item.name = name;
  }
  items.SetItemList(list);
  // ASSERT, because the next line dereferences the result.
  ASSERT_NE(items.Find(5), nullptr);
  EXPECT_EQ(items.Find(5)->name, "first");
  EXPECT_EQ(items.Find(9)->name, "other");
  EXPECT_EQ(items.Find(6), nullptr);

  EvidenceTable evidence;
  EvidenceList evidenceList;
  evidenceList.evidenceList.resize(2);
  evidenceList.evidenceList[0].index = 8;
  // Both records carry index 8, so jump tells which of them Find returned; the list itself still
  // keeps both.
  evidenceList.evidenceList[0].jump = 1;
  evidenceList.evidenceList[1].index = 8;
  evidenceList.evidenceList[1].jump = 2;
  evidence.SetEvidenceList(evidenceList);
  EXPECT_EQ(evidence.Find(8)->jump, 1);
  EXPECT_EQ(evidence.Find(0), nullptr);
  EXPECT_EQ(evidence.GetEvidenceList().size(), 2u);
}

TEST(Records, PositionAccessorsUseThePlaceInTheListAndStayInside) {
  InteractionContentTable table;
  TabletContentList list;
  // The indices run 40, 30, 20, 10, 0, so no record has an index equal to its position and a
  // lookup by index would be noticed.
  for (int i = 0; i < 5; ++i) list.chatLog.emplace_back().index = 40 - 10 * i;
  list.mailList.emplace_back().index = 1;
  table.SetTabletContentList(list);
  ASSERT_NE(table.GetChatLog(3), nullptr);
  EXPECT_EQ(table.GetChatLog(3)->index, 10);  // the fourth element, whatever its index says
  EXPECT_EQ(table.GetChatLog(5), nullptr);
  EXPECT_EQ(table.GetChatLog(-1), nullptr);
  EXPECT_EQ(table.GetMail(0)->index, 1);
  // No call log was added, so even position 0 is out of range.
  EXPECT_EQ(table.GetCallLog(0), nullptr);

  Chapter chapter;
  chapter.cutList.resize(2);
  // The result points at the element inside cutList, not at a copy, so it is valid only while the
  // vector keeps its elements in place.
  EXPECT_EQ(chapter.GetCut(1), &chapter.cutList[1]);
  EXPECT_EQ(chapter.GetCut(2), nullptr);
  EXPECT_EQ(chapter.GetCut(-1), nullptr);
}

// One comma more gives one element more, empty ones included, and a text without commas gives one,
// so the result has at least one element. The elements are string_views and own no characters: the
// text they were cut from must outlive them.
TEST(Records, ListsSplitAtCommasWithoutTrimming) {
  using List = std::vector<std::string_view>;
  EXPECT_EQ(SplitList(""), List{""});
  EXPECT_EQ(SplitList("Stop"), List{"Stop"});
  // The outer parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(SplitList("SFX, Jump"), (List{"SFX", " Jump"}));
  EXPECT_EQ(SplitList("4,,7"), (List{"4", "", "7"}));
  EXPECT_EQ(SplitList("a,"), (List{"a", ""}));
}

}  // namespace
}  // namespace cutline
