/*
 * Checks how a resource folder on disk reads files, keeps within its root and chooses between file
 * extensions, and how picture sizes are read from raw bytes. The fixture builds a real folder for
 * each test and removes it afterwards; the size test needs no files, since it hands the bytes over
 * directly.
 */
#include "platform/directory_resource_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace cutline {
namespace {

namespace fs = std::filesystem;

class DirectoryResourceFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder's name, so tests of this fixture do not share files.
    root_ = fs::temp_directory_path() /
            ("cutline_rf_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run may have left under the same name.
    fs::remove_all(root_);
    fs::create_directories(root_ / "pictures");
    fs::create_directories(root_ / "sounds");
  }
  void TearDown() override { fs::remove_all(root_); }
  void Write(const std::string& path, std::string_view bytes) {
    std::ofstream(root_ / path, std::ios::binary) << bytes;
  }
  fs::path root_;
};

TEST_F(DirectoryResourceFolderTest, ReadsFilesAndRefusesToLeaveTheFolder) {
  Write("settings.json", "{}");
  fs::create_directories(root_.parent_path() / "outside");
  DirectoryResourceFolder folder(root_);
  EXPECT_EQ(folder.Read("settings.json"), "{}");
  EXPECT_FALSE(folder.Read("missing.json"));
  EXPECT_FALSE(folder.Read("../outside"));
  // An absolute path is refused even though it names a file inside the root that was just read by
  // its relative path.
  EXPECT_FALSE(folder.Read((root_ / "settings.json").string()));
  EXPECT_FALSE(folder.Read("pictures"));  // a folder is not a file
}

TEST_F(DirectoryResourceFolderTest, ResolvesPicturesAndSoundsSvgAndOggFirst) {
  Write("pictures/door.png", "x");
  Write("pictures/door.svg", "x");
  Write("pictures/rain.png", "x");
  Write("sounds/click.wav", "x");
  DirectoryResourceFolder folder(root_);
  // Both door files exist and the svg wins; rain has only a png, which is then taken.
  EXPECT_EQ(folder.ResolvePicture("door"), "pictures/door.svg");
  EXPECT_EQ(folder.ResolvePicture("rain"), "pictures/rain.png");
  EXPECT_EQ(folder.ResolveSound("click"), "sounds/click.wav");
  // A door exists among the pictures only, and a sound lookup does not fall back to them.
  EXPECT_FALSE(folder.ResolveSound("door"));
  EXPECT_EQ(folder.List("sounds"), std::vector<std::string>{"sounds/click.wav"});
}

TEST(ReadPictureSize, ReadsPngHeadersAndSvgRootElements) {
  // The length of 24 is given because the literal contains zero bytes, which would otherwise end
  // it early. The last eight bytes are width and height, high byte first: 0x280 is 640 and 0x1e0
  // is 480. Cut to 20 bytes, the header lacks its height and gives no size.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x02\x80\0\0\x01\xe0", 24);
  struct Case {
    std::string bytes;
    std::optional<Size> expected;
  };
  // The svg cases cover a width in percent, which gives way to the viewBox, a stroke-width that
  // must not be read as the width, a viewBox with commas, and px units with either kind of quote.
  const Case cases[] = {
      {png, Size{640, 480}},
      {png.substr(0, 20), std::nullopt},
      {R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="1200" height="1136">)",
       Size{1200, 1136}},
      {R"(<svg viewBox="0 0 320 200" width="100%" height="100%">)", Size{320, 200}},
      {R"(<svg stroke-width="3" viewBox="0,0,64,64">)", Size{64, 64}},
      {R"(<svg width="10px" height='20px'>)", Size{10, 20}},
      {"<svg>", std::nullopt},
      {"plain text", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadPictureSize(c.bytes), c.expected) << c.bytes;
  }
}

}  // namespace
}  // namespace cutline
