/*
 * Checks that each path offered for a new screenshot is a .png in the screenshots folder under the
 * data folder and is still free, by putting a file at every offered path before asking for the
 * next.
 */
#include "platform/sdl/screenshot_path.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace cutline {
namespace {

namespace fs = std::filesystem;

TEST(NextScreenshotPath, NeverNamesAScreenshotThatIsAlreadyThere) {
  fs::path data =
      fs::temp_directory_path() /
      ("cutline-shots-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(data);
  std::set<fs::path> taken;
  for (int i = 0; i < 4; ++i) {
    fs::path next = NextScreenshotPath(data);
    EXPECT_EQ(next.parent_path(), data / "screenshots");
    EXPECT_EQ(next.extension(), ".png");
    EXPECT_FALSE(fs::exists(next));
    EXPECT_TRUE(taken.insert(next).second) << next;
    // Takes the name, so the next round has to be offered another.
    std::ofstream(next) << "a screenshot";
  }
  fs::remove_all(data);
}

}  // namespace
}  // namespace cutline
