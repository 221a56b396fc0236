/*
 * Follows a resource through the loader: read from the folder, decode Base64, decipher, parse the
 * JSON, map it to structs. Texts take that whole path, while sheets are stored as plain JSON and
 * need no passphrase. The good cases check what the mapping fills in; the table of failures breaks
 * one step at a time and checks what the error says about it. All resources live in a
 * MemoryFolder, so no file is touched.
 */
#include "content/content_loader.h"

#include <gtest/gtest.h>

#include "content/chapter.h"
#include "content/character_table.h"
#include "content/item.h"
#include "content/localized_image_data.h"
#include "content/tablet_content.h"
#include "content_test_support.h"

namespace cutline {
namespace {

using testing::kPassphrase;
using testing::MemoryFolder;

// Members may come in any order, and unknown ones are skipped even when nested, as "extra" is. The
// second, empty record shows the defaults: 0 for numbers and empty texts.
TEST(ContentLoader, ReadsMembersByExactNameAndLeavesAbsentOnesEmpty) {
  MemoryFolder folder;
  folder.PutText("item", R"({"itemList":[
      {"sfx":"item_wood","index":7,"text":"문","Text":"ignored","extra":{"deep":[1,2]},"flag":"SFX"},
      {}]})");
  ContentLoader loader(folder, std::string(kPassphrase));
  ItemList list = loader.Load<ItemList>("item");
  ASSERT_EQ(list.itemList.size(), 2u);
  const Item& item = list.itemList[0];
  EXPECT_EQ(item.index, 7);
  EXPECT_EQ(item.text, "문");  // "Text" is another member
  EXPECT_EQ(item.sfx, "item_wood");
  EXPECT_EQ(item.flag, "SFX");
  EXPECT_EQ(item.value, "");
  const Item& empty = list.itemList[1];
  EXPECT_EQ(empty.index, 0);
  EXPECT_EQ(empty.text, "");
}

// Lists of different lengths show that each JSON list lands in its own member; a mix-up between
// memoList and chatLog would change the counts 2 and 3.
TEST(ContentLoader, ReadsEveryListOfTheInteractionContents) {
  MemoryFolder folder;
  folder.PutText("interaction", R"({"callLog":[{"index":1}],"memoList":[{},{}],"todoList":[],
      "chatRoomList":[{}],"chatLog":[{},{},{}],"photoList":[{}],"talkDialogue":[{"value":-1}],
      "internetList":[{}],"internetTalk":[{}],"mailList":[{"headus":"Hi"}]})");
  ContentLoader loader(folder, std::string(kPassphrase));
  auto list = loader.Load<TabletContentList>("interaction");
  EXPECT_EQ(list.callLog.at(0).index, 1);
  EXPECT_EQ(list.memoList.size(), 2u);
  EXPECT_TRUE(list.todoList.empty());
  EXPECT_EQ(list.chatLog.size(), 3u);
  EXPECT_EQ(list.talkDialogue.at(0).value, -1);
  EXPECT_EQ(list.mailList.at(0).headus, "Hi");
}

TEST(ContentLoader, SheetNumbersMayBeIntegersOrFractions) {
  MemoryFolder folder;
  // Written directly rather than through PutText, because a sheet is not enciphered. The values
  // cover an integer, a negative fraction and an exponent, where 1e2 must read as 100.
  folder.files["sheets/LocalizedImageDataDB.json"] =
      R"({"SheetName":"s","dataArray":[{"key":"a","x":3,"y":-2.5,"cny":1e2}]})";
  ContentLoader loader(folder);
  auto sheet = loader.LoadSheet<LocalizedImageData>("LocalizedImageDataDB");
  ASSERT_EQ(sheet.dataArray.size(), 1u);
  EXPECT_EQ(sheet.SheetName, "s");
  EXPECT_FLOAT_EQ(sheet.dataArray[0].x, 3.0f);
  EXPECT_FLOAT_EQ(sheet.dataArray[0].y, -2.5f);
  EXPECT_FLOAT_EQ(sheet.dataArray[0].cny, 100.0f);
}

// One broken resource and the error expected for it. The record is the path of the list element,
// such as "cutList[1]", and the member is the field inside it. A list of the wrong type has no
// record and is named as the member; a bad element has no member; a failure of the whole document
// has neither.
struct Failure {
  const char* what;
  std::string stored;  // the bytes of text/chapter1; empty: no file
  LoadStep step;
  const char* record;
  const char* member;
  const char* detail;  // a part of the cause
};

TEST(ContentLoader, EachFailedStepNamesTheResourceAndTheStep) {
  // The cases follow the order of the load steps, and each stored text is valid up to the step it
  // should fail in. 4294967296 is 2 to the power of 32: cut down to 32 bits it would pass as a
  // harmless 0, so the range must be checked before the conversion.
  const Failure failures[] = {
      {"missing file", "", LoadStep::Read, "", "", "memory:text/chapter1"},
      {"not Base64", "not*base64", LoadStep::Base64, "", "", "Base64"},
      {"other passphrase", Utility::Encrypt(R"({"cutList":[]})", "another"), LoadStep::Decipher, "",
       "", "padding"},
      {"broken JSON", Utility::Encrypt("{\"cutList\":[\n  {\"index\":1,}\n]}", kPassphrase),
       LoadStep::Json, "", "", "line 2, column"},
      {"text where a number belongs",
       Utility::Encrypt(R"({"cutList":[{},{"index":"3"}]})", kPassphrase), LoadStep::Mapping,
       "cutList[1]", "index", "expected a 32-bit integer, found a string"},
      {"number out of 32 bits",
       Utility::Encrypt(R"({"cutList":[{"index":4294967296}]})", kPassphrase), LoadStep::Mapping,
       "cutList[0]", "index", "the number 4294967296"},
      {"fraction for an integer", Utility::Encrypt(R"({"cutList":[{"index":1.5}]})", kPassphrase),
       LoadStep::Mapping, "cutList[0]", "index", "expected a 32-bit integer"},
      {"number where a text belongs", Utility::Encrypt(R"({"cutList":[{"text":5}]})", kPassphrase),
       LoadStep::Mapping, "cutList[0]", "text", "expected a string"},
      {"list element not an object", Utility::Encrypt(R"({"cutList":[{}, "cut"]})", kPassphrase),
       LoadStep::Mapping, "cutList[1]", "", "expected an object"},
      {"list that is no list", Utility::Encrypt(R"({"cutList":{}})", kPassphrase),
       LoadStep::Mapping, "", "cutList", "expected an array"},
      {"document that is no object", Utility::Encrypt("[1]", kPassphrase), LoadStep::Mapping, "",
       "", "expected an object"},
      {"null member", Utility::Encrypt(R"({"cutList":[{"flag":null}]})", kPassphrase),
       LoadStep::Mapping, "cutList[0]", "flag", "found null"},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.what);
    MemoryFolder folder;
    // An empty text means the file is not put in the folder at all, which is how the Read step is
    // made to fail.
    if (!failure.stored.empty()) folder.files["text/chapter1"] = failure.stored;
    ContentLoader loader(folder, std::string(kPassphrase));
    try {
      loader.Load<Chapter>("chapter1");
      // Reached only if the load returns normally, which would otherwise let the case pass without
      // a single check.
      ADD_FAILURE() << "loaded";
    } catch (const ContentLoadError& error) {
      EXPECT_EQ(error.resource(), "text/chapter1");
      EXPECT_EQ(error.step(), failure.step);
      EXPECT_EQ(error.record(), failure.record);
      EXPECT_EQ(error.member(), failure.member);
      // Only a part of the cause is compared, so the wording around it can change without breaking
      // the test.
      EXPECT_NE(error.detail().find(failure.detail), std::string::npos) << error.detail();
      std::string what = error.what();
      // Searching backwards from position 0 can match only at the very start, so this tests that
      // the message begins with the resource and the step.
      EXPECT_EQ(what.rfind("text/chapter1: " + std::string(LoadStepName(failure.step)) + ": ", 0),
                0u)
          << what;
      // Error messages end up in logs, so the passphrase must not appear in them.
      EXPECT_EQ(what.find(kPassphrase), std::string::npos);
    }
  }
}

// Once the spare capacity is dropped, a parser that needs extra room behind the text cannot borrow
// it from the string's own buffer and has to provide it itself.
TEST(ContentLoader, ParsesTextsWithoutSpareCapacity) {
  MemoryFolder folder;
  ContentLoader loader(folder);
  std::string text = R"({"dataArray":[{"index":3,"color":"#102030","speaker":"???"}]})";
  text.shrink_to_fit();
  auto sheet = loader.Parse<CharacterData>(text, "sheets/CharacterDB.json");
  ASSERT_EQ(sheet.dataArray.size(), 1u);
  EXPECT_EQ(sheet.dataArray[0].index, 3);
  EXPECT_EQ(sheet.dataArray[0].speaker, "???");
}

}  // namespace
}  // namespace cutline
