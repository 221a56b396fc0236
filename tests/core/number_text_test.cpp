/*
 * Checks the conversion of content text to 32-bit integers.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

namespace cutline {
namespace {

// Blanks at the ends and one sign are accepted. The limit is exact: 2147483647 passes, and
// 2147483648 gives no value instead of wrapping.
TEST(ParseInt32, AcceptsWhatContentWrites) {
  const std::pair<std::string_view, std::optional<int32_t>> cases[] = {
      {"12", 12},
      {" 7", 7},
      {"7\t", 7},
      {"-1", -1},
      {"+3", 3},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"2147483648", std::nullopt},
      {"1 2", std::nullopt},
      {"+-1", std::nullopt},
      {"++1", std::nullopt},
      {"1.5", std::nullopt},
      {"x1", std::nullopt},
  };
  for (auto [text, expected] : cases) EXPECT_EQ(ParseInt32(text), expected) << '"' << text << '"';
}

}  // namespace
}  // namespace cutline
