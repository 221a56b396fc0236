/*
 * Pins the progress record to its exact JSON text, its reading rules and the ways it is reset or
 * replaced. RecordJson::Write and Read are checked against fixed strings and against each other,
 * so a renamed or reordered member shows up here. LocalDataHandler then holds a record and takes
 * either a whole new one or a captured one that replaces part of it. The UserData arguments run
 * chapter, cut, suspicion, return index, evidences, endings, item states, last visit.
 */
#include "core/user_data.h"

#include <gtest/gtest.h>

#include "core/local_data_handler.h"
#include "core/record_json.h"

namespace cutline {
namespace {

constexpr std::string_view kDefaultText =
    R"({"lastVisit":4,"chapterIndex":0,"cutIndex":0,"suspicionPoint":100,"returnIndex":0,)"
    R"("evidences":[],"endings":[],"itemStateData":[]})";

// The numbers differ from member to member, so two swapped members cannot go unseen. The evidences
// are unsorted to show that their order is kept, and the second state list is empty.
UserData Sample() {
  return UserData(2, 57, 40, 12, {3, 8, 1}, {0, 2},
                  {{{ItemState(5, true, false), ItemState(-1, false, true)}}, {}}, 7);
}

TEST(UserData, DefaultRecordAndItsExactText) {
  UserData record;
  EXPECT_EQ(record, UserData(0, 0, 100, 0, {}, {}, {}, 4));
  EXPECT_TRUE(record.isNewGame());
  EXPECT_EQ(RecordJson::Write(record), kDefaultText);
}

TEST(UserData, WritesMembersInDeclaredOrder) {
  EXPECT_EQ(RecordJson::Write(Sample()),
            R"({"lastVisit":7,"chapterIndex":2,"cutIndex":57,"suspicionPoint":40,)"
            R"("returnIndex":12,"evidences":[3,8,1],"endings":[0,2],"itemStateData":[)"
            R"({"stateList":[{"spriteIndex":5,"active":true,"hided":false},)"
            R"({"spriteIndex":-1,"active":false,"hided":true}]},{"stateList":[]}]})");
}

TEST(UserData, RoundTripsThroughItsText) {
  for (const UserData& record : {UserData(), Sample()}) {
    EXPECT_EQ(RecordJson::Read(RecordJson::Write(record)), record);
  }
}

TEST(UserData, ReadingKeepsZeroForMissingMembersAndSkipsUnknownOnes) {
  // A member absent from the text reads as zero, not as the default record's value: suspicion
  // becomes 0 rather than 100, and the last visit 0 rather than 4.
  UserData read = RecordJson::Read(
      R"( { "cutIndex" : 9, "future" : {"x":[1]}, "itemStateData":[{"stateList":[{}]}] } )");
  EXPECT_EQ(read, UserData(0, 9, 0, 0, {}, {}, {{{ItemState(0, false, false)}}}, 0));
}

TEST(UserData, TextsThatAreNoRecordNameTheMember) {
  // The path in the message counts list entries from zero. 4294967296 is 2^32, which must be
  // refused and not wrapped to 0.
  const std::pair<std::string, std::string_view> cases[] = {
      {"{\"cutIndex\":", "not valid JSON"},
      {"[1,2]", "record: expected an object"},
      {R"({"cutIndex":"3"})", "cutIndex: expected an integer"},
      {R"({"cutIndex":1.5})", "cutIndex: expected an integer"},
      {R"({"cutIndex":4294967296})", "cutIndex: integer out of 32-bit range"},
      {R"({"evidences":3})", "evidences: expected a list"},
      {R"({"endings":[1,true]})", "endings[1]: expected an integer"},
      {R"({"itemStateData":[{"stateList":[{"active":1}]}]})",
       "itemStateData[0].stateList[0].active: expected a boolean"},
      {R"({"itemStateData":[7]})", "itemStateData[0]: expected an object"},
  };
  for (const auto& [text, expected] : cases) {
    try {
      RecordJson::Read(text);
      ADD_FAILURE() << text;
    } catch (const RecordError& error) {
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
  }
}

TEST(UserData, EraseKeepsTheEndings) {
  UserData record = Sample();
  record.Erase();
  // Erase goes back to the default values, so the last visit falls from 7 to 4.
  EXPECT_EQ(record, UserData(0, 0, 100, 0, {}, {0, 2}, {}, 4));
  EXPECT_TRUE(record.hasEnding(2));
  EXPECT_FALSE(record.hasEvidence(3));
}

TEST(UserData, NewGameMeansChapterZeroAtOrBeforeItsFirstCut) {
  EXPECT_TRUE(UserData(0, -1, 100, 0).isNewGame());
  EXPECT_FALSE(UserData(0, 1, 100, 0).isNewGame());
  EXPECT_FALSE(UserData(1, 0, 100, 0).isNewGame());
}

TEST(LocalDataHandler, ApplyCaturedKeepsLastVisitAndEndings) {
  LocalDataHandler handler;
  EXPECT_EQ(handler.GetUserData(), UserData());
  handler.SetUserData(UserData(4, 3, 20, 1, {9}, {1}, {}, 2));

  // An absent capture leaves the record alone, whereas SetUserData with nullopt, further down,
  // puts the default record in its place.
  handler.ApplyCatured(std::nullopt);
  EXPECT_EQ(handler.GetUserData(), UserData(4, 3, 20, 1, {9}, {1}, {}, 2));

  handler.ApplyCatured(Sample());
  EXPECT_EQ(handler.GetUserData(),
            UserData(2, 57, 40, 12, {3, 8, 1}, {1}, Sample().itemStateData, 2));

  handler.SetUserData(std::nullopt);
  EXPECT_EQ(handler.GetUserData(), UserData());
}

}  // namespace
}  // namespace cutline
