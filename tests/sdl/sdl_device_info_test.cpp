/*
 * Checks how locale settings become language names and how a device id is made, stored and read
 * back. The locale functions are called with plain texts. The id tests build a new SdlDeviceInfo
 * for each request over the same folder, so an id that repeats has outlived the object that made
 * it. The language test works on the real environment of the process, which is cleared first and
 * restored at the end.
 */
#include "platform/sdl/sdl_device_info.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace cutline {
namespace {

namespace fs = std::filesystem;

TEST(LocaleName, JoinsLanguageAndCountryAndSettlesChineseScripts) {
  struct Case {
    const char* language;
    const char* script;
    const char* country;
    const char* name;
  };
  // Letter case is settled as well, and Chinese ends in one of two names: TW, HK, MO or Hant give
  // zh_TW, while CN, SG, Hans or no hint at all give zh_CN.
  for (const Case& c : {
           Case{"ko", "", "KR", "ko_KR"},
           Case{"ja", "", "", "ja"},
           Case{"EN", "", "us", "en_US"},
           Case{"zh", "", "TW", "zh_TW"},
           Case{"zh", "", "HK", "zh_TW"},
           Case{"zh", "", "MO", "zh_TW"},
           Case{"zh", "Hant", "", "zh_TW"},
           Case{"zh", "", "CN", "zh_CN"},
           Case{"zh", "", "SG", "zh_CN"},
           Case{"zh", "Hans", "", "zh_CN"},
           Case{"zh", "", "", "zh_CN"},
       }) {
    EXPECT_EQ(LocaleName(c.language, c.script, c.country), c.name)
        << c.language << "/" << c.script << "/" << c.country;
  }
}

TEST(ParseLocale, ReadsPosixAndTaggedLocaleTexts) {
  EXPECT_EQ(ParseLocale("ko_KR.UTF-8"), "ko_KR");
  EXPECT_EQ(ParseLocale("zh_TW.UTF-8"), "zh_TW");
  EXPECT_EQ(ParseLocale("zh-Hant-HK"), "zh_TW");
  EXPECT_EQ(ParseLocale("de_DE@euro"), "de_DE");
  EXPECT_EQ(ParseLocale("ja"), "ja");
  // C and POSIX name no language, and the last two texts have nothing before the dot or the
  // underscore.
  for (const char* none : {"", "C", "POSIX", "C.UTF-8", ".UTF-8", "_US"}) {
    EXPECT_FALSE(ParseLocale(none).has_value()) << '"' << none << '"';
  }
}

class DeviceIdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name in the path keeps apart tests that run at the same time in separate
    // processes.
    folder_ =
        fs::temp_directory_path() /
        ("cutline-device-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An id file left by an interrupted run would be read back where a new id is expected.
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
  std::ostringstream problems_;
};

TEST_F(DeviceIdTest, IsMadeOnceAndKeptPrivately) {
  // The data folder does not exist yet, so making the id has to create it as well.
  std::string first = SdlDeviceInfo(folder_ / "data", problems_).UniqueDeviceId();
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(SdlDeviceInfo(folder_ / "data", problems_).UniqueDeviceId(), first);
  struct stat status {};
  ASSERT_EQ(::stat((folder_ / "data" / kDeviceIdFile).c_str(), &status), 0);
  // The mask drops the file type and keeps the permission bits: 0600 lets the owner read and write
  // and gives nobody else access.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(problems_.str(), "");
  // Another installation gets another id.
  EXPECT_NE(SdlDeviceInfo(folder_ / "other", problems_).UniqueDeviceId(), first);
}

TEST_F(DeviceIdTest, ReplacesAFileThatHoldsNoId) {
  fs::create_directories(folder_);
  std::ofstream(folder_ / kDeviceIdFile) << "garbage\n";
  std::string id = SdlDeviceInfo(folder_, problems_).UniqueDeviceId();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_NE(problems_.str().find("was not an id"), std::string::npos) << problems_.str();
  // The new id has replaced the garbage on disk, or this second object would make yet another one.
  EXPECT_EQ(SdlDeviceInfo(folder_, problems_).UniqueDeviceId(), id);
}

TEST_F(DeviceIdTest, AnUnwritableFolderGivesAnIdForThisRun) {
  fs::create_directories(folder_);
  // A regular file in the folder's place makes the write fail even for root, whom folder
  // permissions would not stop.
  std::ofstream(folder_ / "file") << "a file where the data folder should be\n";
  SdlDeviceInfo info(folder_ / "file", problems_);
  EXPECT_EQ(info.UniqueDeviceId().size(), 32u);
  EXPECT_NE(problems_.str().find("lasts for this run only"), std::string::npos) << problems_.str();
}

// Sets the process's locale variables for one test and puts them back.
class LocaleVariables {
 public:
  LocaleVariables() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // An unset variable is kept as nullopt, apart from one set to an empty text, so the
      // destructor knows whether to set or unset it. The value is copied because the pointer from
      // getenv may not survive the unsetenv below.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
  }
  ~LocaleVariables() {
    for (const auto& [name, value] : saved_) {
      if (value)
        ::setenv(name, value->c_str(), 1);
      else
        ::unsetenv(name);
    }
  }

 private:
  // The first three take precedence over LANG, so they have to be cleared before a value in LANG
  // can decide the language.
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// The desktop's locale settings, as a player would set them.
TEST(SdlDeviceInfo, ReadsTheDesktopLanguage) {
  fs::path folder = fs::temp_directory_path() / "cutline-device-language";
  // Built once, before the variables change, so each answer has to come from the environment at
  // the time of the call.
  SdlDeviceInfo info(folder);
  LocaleVariables variables;
  for (auto [lang, expected] :
       {std::pair{"ko_KR.UTF-8", "ko_KR"}, std::pair{"zh_HK.UTF-8", "zh_TW"},
        std::pair{"ja_JP.UTF-8", "ja_JP"}, std::pair{"de_DE.UTF-8", "de_DE"}}) {
    ::setenv("LANG", lang, 1);
    EXPECT_EQ(info.DeviceLanguage(), expected) << lang;
  }
  EXPECT_EQ(info.PlatformName(), "Linux");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace cutline
