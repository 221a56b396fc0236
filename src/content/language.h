#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cutline {

class DeviceInfo;

// The device languages the game tells apart. English is kept apart from the
// other languages only for the image-position sheet, which has a rule of its own.
enum class SystemLanguage {
  Korean,
  Japanese,
  ChineseSimplified,
  ChineseTraditional,
  English,
  Other
};

// The one language rule of the game: which of the five columns (Korean,
// Japanese, Simplified Chinese, Traditional Chinese, English for everyone
// else) a text, picture or colour comes from. The language is read each time
// it is asked for, so a change of device language shows in what is chosen
// afterwards.
class Language {
 public:
  // The device the language comes from; null leaves English.
  static void UseDevice(const DeviceInfo* device);
  // A process-wide override of the device language: a language code ("kr",
  // "jp", "cn", "tw", "us") or a locale name ("de_DE", "zh-Hant"). Throws
  // std::invalid_argument naming the text when it is neither.
  static void SetOverride(std::string_view language);
  static void ClearOverride();

  static SystemLanguage GetSystemLanguage();
  // "kr", "jp", "cn", "tw" or "us".
  static std::string_view GetLanguageCode();

  // The value of the device language's column.
  template <class T>
  static const T& Pick(const T& kr, const T& jp, const T& cn, const T& tw, const T& us) {
    switch (GetSystemLanguage()) {
      case SystemLanguage::Korean:
        return kr;
      case SystemLanguage::Japanese:
        return jp;
      case SystemLanguage::ChineseSimplified:
        return cn;
      case SystemLanguage::ChineseTraditional:
        return tw;
      default:
        return us;
    }
  }

  // A language code or locale name mapped to the language it names; nothing
  // for a text that is neither.
  static std::optional<SystemLanguage> Parse(std::string_view language);
};

}  // namespace cutline
