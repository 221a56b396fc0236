/*
 * Checks the chapter flags, a static list of integers, against an in-memory preference store. The
 * fixture binds the store first and then builds the list; each test moves values between the two
 * through the static calls. Since the binding and the list outlive a test, TearDown restores the
 * earlier store and empties the list.
 */
#include "core/chapter_flag.h"

#include <gtest/gtest.h>

#include "core/model.h"
#include "core/player_prefs.h"
#include "core/sprite_list.h"
#include "platform/prefs/memory_preference_store.h"

namespace cutline {
namespace {

class ChapterFlagTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = PlayerPrefs::Bind(&store);
    ChapterFlag::InitFlags();
  }
  void TearDown() override {
    PlayerPrefs::Bind(previous_);
    ChapterFlag::flagList.clear();
  }

  MemoryPreferenceStore store;

 private:
  PreferenceStore* previous_ = nullptr;
};

TEST_F(ChapterFlagTest, OnlyOneCountsAsOn) {
  EXPECT_EQ(ChapterFlag::flagList, std::vector<int32_t>(18, 0));
  // Only a 1 means on: the stored 2 loads but reads as off, while HANGER, flag number 5, is on.
  store.SetInt("GET_COIN", 2);
  store.SetInt("HANGER", 1);
  ChapterFlag::LoadFlags();
  EXPECT_FALSE(ChapterFlag::IsFlagOn(FLAGS::GET_COIN));
  EXPECT_TRUE(ChapterFlag::IsFlagOn(5));
  ChapterFlag::SetFlagFalse(5);
  EXPECT_FALSE(ChapterFlag::IsFlagOn(FLAGS::HANGER));
}

TEST_F(ChapterFlagTest, SaveLoadAndClearUseTheMemberNames) {
  ChapterFlag::SetFlagTrue(FLAGS::GET_COIN);
  ChapterFlag::SetFlagTrue("17");
  ChapterFlag::SaveFlag();
  // All 18 keys go out in a single commit, flags that are off included.
  EXPECT_EQ(store.commitCount(), 1);
  EXPECT_EQ(store.Keys().size(), 18u);
  EXPECT_EQ(store.GetInt("GET_COIN", -1), 1);
  EXPECT_EQ(store.GetInt("DIALOGUE_SIN", -1), 1);
  EXPECT_EQ(store.GetInt("DEFAULT", -1), 0);

  // Turned on by another run but never saved: loading brings the stored value back.
  ChapterFlag::SetFlagTrue(FLAGS::GET_NOTE);
  ChapterFlag::SetFlagFalse(7);
  ChapterFlag::LoadFlags();
  EXPECT_TRUE(ChapterFlag::IsFlagOn(FLAGS::GET_COIN));
  EXPECT_FALSE(ChapterFlag::IsFlagOn(FLAGS::GET_NOTE));

  ChapterFlag::ClearSaved();
  EXPECT_EQ(ChapterFlag::flagList, std::vector<int32_t>(18, 0));
  // The fallback of -1 tells a key stored as 0 from a key that was deleted.
  for (std::string_view key : ChapterFlag::kKeys) EXPECT_EQ(store.GetInt(key, -1), 0) << key;
}

TEST_F(ChapterFlagTest, MissingKeysLoadAsOff) {
  // A missing key overwrites the 1 in memory with 0 instead of leaving it.
  ChapterFlag::SetFlagTrue(3);
  ChapterFlag::LoadFlags();
  EXPECT_EQ(ChapterFlag::flagList, std::vector<int32_t>(18, 0));
}

TEST_F(ChapterFlagTest, BadFlagNumbersAreRefused) {
  EXPECT_THROW(ChapterFlag::IsFlagOn(18), std::out_of_range);
  EXPECT_THROW(ChapterFlag::SetFlagTrue(-1), std::out_of_range);
  EXPECT_THROW(ChapterFlag::SetFlagTrue("18"), std::out_of_range);
  ChapterFlag::SetFlagTrue(" 3 ");  // as the content's comma lists leave it
  EXPECT_TRUE(ChapterFlag::IsFlagOn(3));
  for (std::string_view text : {"", "x", "3x", "3.0", "0x3"}) {
    EXPECT_THROW(ChapterFlag::SetFlagTrue(text), std::invalid_argument) << text;
  }
  // The limit is the list's real size, not 18, so even flag 0 is refused here, and the failed call
  // must not grow the list.
  ChapterFlag::flagList.clear();
  EXPECT_THROW(ChapterFlag::IsFlagOn(0), std::out_of_range);
  EXPECT_EQ(ChapterFlag::flagList.size(), 0u);
}

TEST(SpriteList, GetIsSafeForEveryIndex) {
  SpriteList list({"chara/kim_0", "chara/kim_1"});
  EXPECT_EQ(list.Get(1), "chara/kim_1");
  EXPECT_EQ(list.Get(2), std::nullopt);  // the list's length
  EXPECT_EQ(list.Get(-1), std::nullopt);
  EXPECT_EQ(Model(3).GetSpriteIndex(), 3);
}

}  // namespace
}  // namespace cutline
