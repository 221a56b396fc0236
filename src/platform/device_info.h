#pragma once

#include <string>

namespace cutline {

// What the game may know about the machine it runs on.
class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;

  // The device language as a locale name: "ko_KR", "ja", "zh_Hans", "zh_TW",
  // "en_US", "de_DE" ... (language, then script or region).
  virtual std::string DeviceLanguage() const = 0;
  // "Linux", "Windows", "macOS" ...
  virtual std::string PlatformName() const = 0;
  // Stable for this installation; never a hardware serial.
  virtual std::string UniqueDeviceId() const = 0;
};

}  // namespace cutline
