/*
 * Checks which entries a cache drops on insertion, under a bound on their number and an optional
 * one on their total weight. Looking a key up counts as using it, so the order of Find and Insert
 * calls matters.
 */
#include "platform/sdl/lru_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace cutline {
namespace {

TEST(LruCache, ForgetsTheLeastRecentlyUsedBeyondItsEntryBound) {
  LruCache<std::string, int> cache(2);
  cache.Insert("a", 1);
  cache.Insert("b", 2);
  ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now the freshest
  cache.Insert("c", 3);
  EXPECT_EQ(cache.Find("b"), nullptr);
  EXPECT_EQ(*cache.Find("a"), 1);
  EXPECT_EQ(*cache.Find("c"), 3);
}

TEST(LruCache, KeepsItsWeightBoundButAlwaysTheNewEntry) {
  LruCache<std::string, int> cache(100, 10);
  cache.Insert("a", 1, 4);
  cache.Insert("b", 2, 4);
  cache.Insert("c", 3, 4);  // 12 > 10: "a" goes
  EXPECT_EQ(cache.Find("a"), nullptr);
  EXPECT_EQ(cache.weight(), 8u);
  // Both remaining entries go, and the total of 50 may then exceed 10.
  cache.Insert("huge", 4, 50);  // heavier than the bound on its own
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(*cache.Find("huge"), 4);
}

TEST(LruCache, ReplacingAKeyReplacesItsWeight) {
  LruCache<std::string, int> cache(100, 10);
  cache.Insert("a", 1, 6);
  // The old weight is taken off first: 3, not 9.
  cache.Insert("a", 2, 3);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.weight(), 3u);
  EXPECT_EQ(*cache.Find("a"), 2);
}

}  // namespace
}  // namespace cutline
