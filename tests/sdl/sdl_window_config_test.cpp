/*
 * Checks that a window size is read from a width and a height joined by x or X, with nothing
 * before, between or after them.
 */
#include "platform/sdl/sdl_window_config.h"

#include <gtest/gtest.h>

namespace cutline {
namespace {

TEST(ParseWindowSize, ReadsWidthByHeight) {
  EXPECT_EQ(ParseWindowSize("540x960"), (Size{540, 960}));
  EXPECT_EQ(ParseWindowSize("1080X1920"), (Size{1080, 1920}));
  EXPECT_EQ(ParseWindowSize("64x16384"), (Size{64, 16384}));
}

TEST(ParseWindowSize, RefusesAnythingElse) {
  // 63 is one below the smallest width accepted above, 16385 one over the largest height, and
  // 99999999999 does not fit in 32 bits.
  for (const char* text : {"", "x", "540", "540x", "x960", "540x960x2", "540 x 960", " 540x960",
                           "-540x960", "+540x960", "540x-960", "63x960", "540x16385",
                           "99999999999x1", "540x960px", "abcxdef", "5.5x960"}) {
    EXPECT_FALSE(ParseWindowSize(text).has_value()) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace cutline
