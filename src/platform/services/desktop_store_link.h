#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/service_log.h"
#include "platform/store_link.h"

namespace cutline {

// Hands a checked URL to the desktop. True when it was handed over; false
// with `why` set otherwise.
using UrlLauncher = std::function<bool(const std::string& url, std::string& why)>;

// Runs `xdg-open URL`, found on the absolute directories of PATH, as its own
// process with the URL as its one argument (no shell ever sees the text).
// Its output is sent to /dev/null so that it cannot mix with the game's.
bool LaunchWithXdgOpen(const std::string& url, std::string& why);

// The rating popup's store link on the desktop: opens http:// and https://
// links in the desktop's browser. Any other link (a phone's market:// link,
// a local file, a text with control characters) is refused, and so is a
// link the launcher cannot hand over; each reason is said once.
class DesktopStoreLink final : public StoreLink {
 public:
  explicit DesktopStoreLink(ServiceLog log, UrlLauncher launcher = LaunchWithXdgOpen);

  bool Open(std::string_view url) override;

  // Nothing when `url` may be opened, else why not.
  static std::optional<std::string> Refusal(std::string_view url);

 private:
  OnceLog log_;
  UrlLauncher launcher_;
};

}  // namespace cutline
