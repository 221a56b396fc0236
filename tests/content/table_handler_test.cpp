/*
 * Checks that TableHandler::Init loads the texts, chapters, catalogues and sheets from a resource
 * folder and that the getters then hand them out. The fixture tests share one handler with the
 * content on disk, while the popup and failure tests build small folders in memory and change
 * single entries. Texts and picture positions also depend on the current language, which the tests
 * set through ScopedLanguage. A failed Init throws ContentLoadError with the resource and the
 * step, and keeps what was loaded before.
 */
#include "content/table_handler.h"

#include <gtest/gtest.h>

#include "content/character_table.h"
#include "content_test_support.h"
#include "core/event_manager.h"
#include "platform/directory_resource_folder.h"

namespace cutline {
namespace {

using testing::kPassphrase;
using testing::MemoryFolder;
using testing::ScopedLanguage;

// The fixture content, loaded once for the whole suite.
class TableHandlerTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the tests share this handler and must only
  // read from it.
  static void SetUpTestSuite() {
    handler = new TableHandler;
    // The folder is a temporary that is gone after this statement, so Init has to read what it
    // needs before it returns.
    handler->Init(DirectoryResourceFolder(CUTLINE_FIXTURE_CONTENT_DIR), kPassphrase);
  }
  static void TearDownTestSuite() {
    delete handler;
    handler = nullptr;
  }
  static TableHandler* handler;
};
TableHandler* TableHandlerTest::handler = nullptr;

TEST_F(TableHandlerTest, LoadsSixChaptersInNumberOrder) {
  const auto& chapters = handler->GetChapterList();
  ASSERT_EQ(chapters.size(), 6u);
  EXPECT_EQ(chapters[0].cutList.at(0).value, "0");  // "Start" of chapter index 0
  // The first value of a chapter matches its place, so "5" in the last one confirms the order.
  EXPECT_EQ(chapters[5].cutList.at(0).value, "5");
  // GetChapter counts from 0 and returns the element of the list itself; numbers outside 0 to 5
  // give null.
  EXPECT_EQ(handler->GetChapter(5), &chapters[5]);
  EXPECT_EQ(handler->GetChapter(6), nullptr);
  EXPECT_EQ(handler->GetChapter(-1), nullptr);
}

TEST_F(TableHandlerTest, HandsOutTheCatalogues) {
  ASSERT_NE(handler->GetItemTable().Find(395), nullptr);
  EXPECT_EQ(handler->GetItemTable().Find(11)->flag, "SFX,Jump");
  ASSERT_NE(handler->GetEvidenceTable().Find(0), nullptr);
  EXPECT_EQ(handler->GetEvidenceTable().Find(0)->jump, 6);
  ASSERT_NE(handler->GetInteractionContentTable().GetChatLog(3), nullptr);
  // Items and evidence are found by their number but chat logs by position, so position 3 holds
  // the record with index 10.
  EXPECT_EQ(handler->GetInteractionContentTable().GetChatLog(3)->index, 10);
  // This lookup is static and takes no handler, so it reads state shared by the whole program.
  EXPECT_EQ(CharacterTable::GetCharacterIndex("???"), 12);  // the sheet came with Init
}

TEST_F(TableHandlerTest, TextsByKeyInTheDeviceLanguage) {
  ScopedLanguage english("us");
  EXPECT_EQ(handler->GetTextByKey("CHAPTER_NAME_0"), "Arrival");
  EXPECT_EQ(handler->GetTextByKey("NOT_A_KEY"), "knf_NOT_A_KEY");
  // The same loaded handler now answers in Korean, so the language is applied at the lookup and
  // not fixed by Init.
  ScopedLanguage korean("kr");
  EXPECT_EQ(handler->GetTextByKey("CHAPTER_NAME_0"), "도착");
}

TEST_F(TableHandlerTest, ImagePositionsHaveTheirOwnLanguageRule) {
  struct Case {
    const char* language;
    Vec2 position;
  };
  // Unlike texts, positions do not send other languages to us: fr_FR gets the same pair as jp, and
  // cn and tw share one.
  const Case cases[] = {
      {"kr", {11, 21}}, {"us", {12, 22}}, {"jp", {10, 20}},
      {"cn", {13, 23}}, {"tw", {13, 23}}, {"fr_FR", {10, 20}},
  };
  for (const Case& c : cases) {
    ScopedLanguage language(c.language);
    EXPECT_EQ(handler->GetLocalizedImagePosition("photo_3"), c.position) << c.language;
  }
  // An unknown key gives (0, 0), which a caller cannot tell from a picture placed at the origin.
  // Keys are case-sensitive.
  EXPECT_EQ(handler->GetLocalizedImagePosition("no such picture"), (Vec2{0, 0}));
  EXPECT_EQ(handler->GetLocalizedImagePosition("Photo_3"), (Vec2{0, 0}));
}

TEST(LocalizedImageData, TheFirstRowOfAKeyWins) {
  LocalizedImageData sheet;
  // The first two numbers of a row are the pair that Japanese reads.
  sheet.dataArray.push_back({"a", 1, 2});
  sheet.dataArray.push_back({"a", 3, 4});
  ScopedLanguage japanese("jp");
  EXPECT_EQ(sheet.GetPosition("a"), (Vec2{1, 2}));
}

// The smallest folder Init accepts, with the notice texts of `texts`.
MemoryFolder MinimalFolder(std::string_view texts) {
  MemoryFolder folder;
  // PutText files a text under "text/", the prefix used when chapter4 is erased further down; the
  // sheets go straight into files under their full names.
  folder.PutText("localized", texts);
  // The resource names count from 1, while GetChapter counts from 0.
  for (int n = 1; n <= 6; ++n) folder.PutText("chapter" + std::to_string(n), R"({"cutList":[]})");
  folder.PutText("item", "{}");
  folder.PutText("evidence", "{}");
  folder.PutText("interaction", "{}");
  folder.files["sheets/LocalizedImageDataDB.json"] = "{}";
  folder.files["sheets/CharacterDB.json"] = "{}";
  return folder;
}

TEST(TableHandlerPopups, TenTemplatesWithTheirButtonsAndNoticeTexts) {
  // Set before Init, so the notices are English whether they are looked up at loading or at
  // reading.
  ScopedLanguage english("us");
  TableHandler handler;
  handler.Init(MinimalFolder(R"({"localized":[{"KEY":"UI_NOTICE_CASE_1","US":"one"},
      {"KEY":"UI_NOTICE_CASE_2","US":"two"},{"KEY":"UI_NOTICE_CASE_4","US":"four"}]})"),
               kPassphrase);
  const auto& popups = handler.GetPopupTable().GetPopupList();
  ASSERT_EQ(popups.size(), 10u);
  using B = ButtonType;
  EXPECT_EQ(popups[0].text, "");
  EXPECT_EQ(popups[0].buttonList, (std::vector{B::YES, B::NO}));
  // Popups 1 to 4 show UI_NOTICE_CASE_1 to 4, hence the i - 1 below. Case 3 is left out of the
  // texts on purpose and shows its key instead.
  const char* notices[] = {"one", "two", "knf_UI_NOTICE_CASE_3", "four"};
  for (size_t i = 1; i <= 4; ++i) {
    EXPECT_EQ(popups[i].text, notices[i - 1]);
    EXPECT_EQ(popups[i].buttonList, std::vector{B::CONFIRM});
  }
  for (size_t i = 0; i < popups.size(); ++i) {
    // The two lists run in parallel, one action for each button, so they must have the same
    // length. Templates 5 to 9 have neither text nor buttons.
    EXPECT_EQ(popups[i].buttonList.size(), popups[i].touchedActionList.size()) << i;
    if (i >= 5) {
      EXPECT_EQ(popups[i].text, "");
      EXPECT_TRUE(popups[i].buttonList.empty());
    }
  }
}

// An empty Object of its own type; the test compares only its address.
class PopupView : public Object {};

// Records sender and view of each event it receives, so a test can check them after the action has
// run.
class HidePopupListener {
 public:
  void OnHidePopup(EVENT_TYPE, Object* sender, const EventArg& param) {
    senders.push_back(sender);
    views.push_back(param.As<PopupView>());
  }
  std::vector<Object*> senders;
  std::vector<PopupView*> views;
};

TEST(TableHandlerPopups, TheDefaultActionReturnsTheViewWithHidePopup) {
  EventManager bus;
  HidePopupListener listener;
  // The bus is never passed to the handler, yet the event of the popup action has to arrive here.
  bus.on(EVENT_TYPE::HIDE_POPUP, onEvent::Bind<&HidePopupListener::OnHidePopup>(&listener));
  TableHandler handler;
  handler.Init(MinimalFolder("{}"), kPassphrase);
  PopupView view;
  // Popup 1 has a single CONFIRM button, so its action is number 0; it gets the view and must send
  // it back as the event argument.
  handler.GetPopupTable().GetPopupList()[1].touchedActionList[0](Borrow(&view));
  ASSERT_EQ(listener.views.size(), 1u);
  EXPECT_EQ(listener.views[0], &view);
  EXPECT_EQ(listener.senders[0], nullptr);
  // Locals are destroyed in reverse order, so the bus outlives the listener and has to forget it
  // first.
  bus.off(EVENT_TYPE::HIDE_POPUP, onEvent::Bind<&HidePopupListener::OnHidePopup>(&listener));
}

TEST(TableHandlerInit, AFailedLoadNamesTheResourceAndLeavesTheHandlerAsItWas) {
  TableHandler handler;
  handler.Init(MinimalFolder(R"({"localized":[{"KEY":"K","US":"kept"}]})"), kPassphrase);
  // The second folder has no texts, so GetTextByKey("K") would give knf_K below if the failed Init
  // had replaced any of them.
  MemoryFolder broken = MinimalFolder("{}");
  broken.files.erase("text/chapter4");
  try {
    handler.Init(broken, kPassphrase);
    FAIL() << "loaded without chapter4";
  } catch (const ContentLoadError& error) {
    EXPECT_EQ(error.resource(), "text/chapter4");
    EXPECT_EQ(error.step(), LoadStep::Read);
  }
  ScopedLanguage english("us");
  EXPECT_EQ(handler.GetTextByKey("K"), "kept");
  EXPECT_EQ(handler.GetChapterList().size(), 6u);

  MemoryFolder badSheet = MinimalFolder("{}");
  // The index is a string here instead of a number. The JSON itself can be read, so the failure
  // belongs to the Mapping step and not to Read.
  badSheet.files["sheets/CharacterDB.json"] = R"({"dataArray":[{"index":"0"}]})";
  try {
    handler.Init(badSheet, kPassphrase);
    FAIL() << "loaded a broken character sheet";
  } catch (const ContentLoadError& error) {
    EXPECT_EQ(error.resource(), "sheets/CharacterDB.json");
    EXPECT_EQ(error.step(), LoadStep::Mapping);
  }
}

}  // namespace
}  // namespace cutline
