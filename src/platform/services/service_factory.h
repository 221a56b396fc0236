#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "platform/ad_mediation.h"
#include "platform/reachability.h"
#include "platform/services/http_reachability.h"
#include "platform/services/simulated_ad_network.h"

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

}  // namespace cutline
