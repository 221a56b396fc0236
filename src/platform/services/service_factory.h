#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/ad_mediation.h"
#include "platform/analytics.h"
#include "platform/reachability.h"
#include "platform/services/http_reachability.h"
#include "platform/services/service_log.h"
#include "platform/services/simulated_ad_network.h"
#include "platform/store_link.h"

namespace cutline {

// A service setting with a value the game cannot use; what() names the
// setting, the value and what it may be.
class ServiceSettingError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The ad network of the setting `ads`: "simulated" (the default) or "none".
std::unique_ptr<AdMediation> CreateAdMediation(std::string_view ads,
                                               const SimulatedAdSettings& simulated);

// The checker of the setting `reachability`: "none" (the default) or "http".
std::unique_ptr<Reachability> CreateReachability(std::string_view method,
                                                 const HttpReachabilitySettings& http);

// The desktop's four outside services, made at start-up and bound to the
// runtime's services.
struct OutsideServices {
  std::unique_ptr<AdMediation> ads;
  std::unique_ptr<Reachability> reachability;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<StoreLink> storeLink;
};

// A setting's text by name (the game's settings).
using SettingLookup = std::function<std::string(std::string_view name)>;

// Reads `ads`, `ad_load_ms`, `ad_show_ms`, `reachability`,
// `reachability_url`, `reachability_expect`, `reachability_timeout_ms` and
// `reachability_interval_s`; the analytics log goes to `dataFolder`.
// Throws ServiceSettingError for a value that cannot be used.
OutsideServices CreateOutsideServices(const SettingLookup& setting,
                                      const std::filesystem::path& dataFolder, ServiceLog log);

}  // namespace cutline
