#pragma once

#include <string>

#include "platform/device_info.h"

namespace cutline {

// The device a headless run pretends to be: its language comes from the
// command line.
class FixedDeviceInfo final : public DeviceInfo {
 public:
  explicit FixedDeviceInfo(std::string locale) : locale_(std::move(locale)) {}

  std::string DeviceLanguage() const override { return locale_; }
  std::string PlatformName() const override { return "Headless"; }
  std::string UniqueDeviceId() const override { return "headless-device"; }

 private:
  std::string locale_;
};

}  // namespace cutline
