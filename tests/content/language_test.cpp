/*
 * Checks how Language turns a device locale or an override into a language code, and how Pick
 * chooses among five texts by it. The language is global state: a test either installs a device
 * and sets its locale, or overrides it through a ScopedLanguage that ends with its scope. An
 * override outranks the device. The tests that install a device set it back to nullptr at the end,
 * because the rejection test expects neither a device nor an override.
 */
#include "content/language.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "content_test_support.h"
#include "platform/device_info.h"

namespace cutline {
namespace {

class FakeDevice final : public DeviceInfo {
 public:
  std::string locale;
  std::string DeviceLanguage() const override { return locale; }
  std::string PlatformName() const override { return "Linux"; }
  std::string UniqueDeviceId() const override { return "test"; }
};

TEST(Language, DeviceLocalesMapToTheFiveColumns) {
  FakeDevice device;
  Language::UseDevice(&device);
  struct Case {
    const char* locale;
    const char* code;
    SystemLanguage language;
  };
  // The code alone cannot tell English from Other, since "C" and "de_DE" both give us; the enum
  // separates them.
  const Case cases[] = {
      {"ko_KR", "kr", SystemLanguage::Korean},
      {"ko", "kr", SystemLanguage::Korean},
      {"ja_JP.UTF-8", "jp", SystemLanguage::Japanese},
      {"zh_CN", "cn", SystemLanguage::ChineseSimplified},
      {"zh", "cn", SystemLanguage::ChineseSimplified},
      {"zh-Hans-HK", "cn", SystemLanguage::ChineseSimplified},  // the script wins over the region
      {"zh_Hant", "tw", SystemLanguage::ChineseTraditional},
      {"zh_TW", "tw", SystemLanguage::ChineseTraditional},
      {"zh_HK", "tw", SystemLanguage::ChineseTraditional},
      {"en_US", "us", SystemLanguage::English},
      {"C", "us", SystemLanguage::English},
      {"de_DE", "us", SystemLanguage::Other},
      {"fr", "us", SystemLanguage::Other},
      {"", "us", SystemLanguage::Other},  // a device that says nothing
      {"not a locale", "us", SystemLanguage::Other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    // The device is already installed when its locale changes, so Language has to ask it again; an
    // answer remembered from "ko_KR" would fail at "ja_JP.UTF-8".
    device.locale = c.locale;
    EXPECT_EQ(Language::GetSystemLanguage(), c.language);
    EXPECT_EQ(Language::GetLanguageCode(), c.code);
  }
  // The device is a local that Language still points to, so it must be detached before the test
  // returns.
  Language::UseDevice(nullptr);
}

TEST(Language, OverrideTakesCodesAndLocalesAndWinsOverTheDevice) {
  FakeDevice device;
  device.locale = "ko_KR";
  Language::UseDevice(&device);
  for (auto [given, code] : {std::pair{"jp", "jp"},
                             {"tw", "tw"},
                             {"us", "us"},
                             {"kr", "kr"},
                             {"cn", "cn"},
                             {"zh_Hant_TW", "tw"},
                             {"de_DE", "us"}}) {
    testing::ScopedLanguage language(given);
    EXPECT_EQ(Language::GetLanguageCode(), code) << given;
  }
  EXPECT_EQ(Language::GetLanguageCode(), "kr");  // back to the device
  Language::UseDevice(nullptr);
}

TEST(Language, RejectsAnOverrideThatIsNoLanguage) {
  // An override is held to a stricter rule than the device: an empty device locale means us, an
  // empty override throws.
  for (const char* bad : {"", "x", "english!", "ko__KR", "12"}) {
    EXPECT_THROW(Language::SetOverride(bad), std::invalid_argument) << bad;
  }
  try {
    Language::SetOverride("klingon!");
    FAIL();
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("\"klingon!\""), std::string::npos);
  }
  EXPECT_EQ(Language::GetLanguageCode(), "us");  // unchanged: no device, no override
}

TEST(Language, PickFollowsTheTextRule) {
  // Each text equals the code of its column, so a wrong pick shows in the result. The five
  // arguments share one type, and swapping two would still compile.
  const std::string kr = "kr", jp = "jp", cn = "cn", tw = "tw", us = "us";
  for (auto [given, want] : {std::pair{"ko", "kr"},
                             {"ja", "jp"},
                             {"zh_CN", "cn"},
                             {"zh_TW", "tw"},
                             {"en", "us"},
                             {"fr_FR", "us"}}) {
    testing::ScopedLanguage language(given);
    EXPECT_EQ(Language::Pick(kr, jp, cn, tw, us), want) << given;
  }
}

}  // namespace
}  // namespace cutline
