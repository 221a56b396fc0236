#pragma once

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device_info.h"

namespace cutline {

// What the game knows of the desktop it runs on: the player's language from
// the desktop's preferred locales (the LANG variable when SDL has none), the
// platform's name, and an id for this installation, made up once at random
// and kept in the data folder.
class SdlDeviceInfo final : public DeviceInfo {
 public:
  // Reads or makes the id file in `dataFolder` (made when missing). A folder
  // that cannot be written is told on `problems`; the id then lasts for this
  // run only.
  explicit SdlDeviceInfo(std::filesystem::path dataFolder, std::ostream& problems = std::cerr);

  std::string DeviceLanguage() const override;
  std::string PlatformName() const override;
  std::string UniqueDeviceId() const override;

 private:
  std::string deviceId_;
};

// The file of the data folder that holds the installation's id.
inline constexpr std::string_view kDeviceIdFile = "device_id";

// A locale as the game names it: "ko_KR", "ja", "en_US" (language, then
// country when there is one). Chinese comes out as "zh_TW" when written in
// traditional characters (script Hant, or Taiwan, Hong Kong, Macau) and as
// "zh_CN" otherwise, so that every consumer tells the two scripts apart the
// same way. `script` may be empty.
std::string LocaleName(std::string_view language, std::string_view script,
                       std::string_view country);
// A POSIX or BCP 47 locale text ("zh_TW.UTF-8", "ko_KR@euro", "zh-Hant-HK")
// as LocaleName gives it; nothing for "C", "POSIX" and empty texts.
std::optional<std::string> ParseLocale(std::string_view text);

}  // namespace cutline
