#include "platform/services/service_factory.h"

#include <cmath>
#include <string>

#include "platform/services/always_reachable.h"
#include "platform/services/no_ad_network.h"

namespace cutline {

namespace {

// Long enough for any real network, short enough that quitting never waits
// long for a probe in flight.
constexpr int kMaxTimeoutMs = 60000;

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

void RequireSeconds(const char* setting, double seconds, bool zeroAllowed) {
  if (std::isfinite(seconds) && (seconds > 0.0 || (zeroAllowed && seconds == 0.0))) return;
  throw ServiceSettingError(std::string(setting) + " must be a number of seconds " +
                            (zeroAllowed ? "of 0 or more" : "above 0") + ", not " +
                            std::to_string(seconds));
}

}  // namespace

std::unique_ptr<AdMediation> CreateAdMediation(std::string_view ads,
                                               const SimulatedAdSettings& simulated) {
  if (ads == "none") return std::make_unique<NoAdNetwork>();
  if (ads != "simulated") {
    throw ServiceSettingError("ads " + Quoted(ads) +
                              " is not a known ad network (simulated or none)");
  }
  RequireSeconds("ad_load_seconds", simulated.loadSeconds, true);
  RequireSeconds("ad_show_seconds", simulated.showSeconds, false);
  return std::make_unique<SimulatedAdNetwork>(simulated);
}

std::unique_ptr<Reachability> CreateReachability(std::string_view method,
                                                 const HttpReachabilitySettings& http) {
  if (method == "none") return std::make_unique<AlwaysReachable>();
  if (method != "http") {
    throw ServiceSettingError("reachability " + Quoted(method) +
                              " is not a known method (none or http)");
  }
  if (http.timeoutMs < 1 || http.timeoutMs > kMaxTimeoutMs) {
    throw ServiceSettingError("reachability_timeout_ms must be from 1 to " +
                              std::to_string(kMaxTimeoutMs) + ", not " +
                              std::to_string(http.timeoutMs));
  }
  RequireSeconds("reachability_interval_s", http.intervalSeconds, true);
  return std::make_unique<HttpReachability>(http);
}

}  // namespace cutline
