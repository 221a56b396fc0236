/*
 * Builds the desktop's outside services from text settings and refuses unusable values with an
 * exception. CreateOutsideServices looks the settings up and parses the numbers, then the two
 * Create functions choose an implementation by name and check the ranges before constructing it.
 * Since ads come first, a bad ad setting is reported before a bad reachability setting.
 */
#include "platform/services/service_factory.h"

#include <charconv>

#include "platform/services/always_reachable.h"
#include "platform/services/desktop_store_link.h"
#include "platform/services/json_lines_analytics.h"
#include "platform/services/no_ad_network.h"

namespace cutline {

namespace {

// A minute of simulated ad is more than any player sits through; a probe of
// a minute is the longest that quitting may wait for.
constexpr int kMaxAdMs = 60000;
constexpr int kMaxTimeoutMs = 60000;
// A day between re-checks.
constexpr int kMaxIntervalSeconds = 86400;

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Both ends are allowed: with 1 to 60000, the values 1 and 60000 pass while 0 and 60001 throw.
void RequireRange(std::string_view setting, int value, int min, int max) {
  if (value >= min && value <= max) return;
  throw ServiceSettingError(std::string(setting) + " must be from " + std::to_string(min) + " to " +
                            std::to_string(max) + ", not " + std::to_string(value));
}

int ReadInt(const SettingLookup& setting, std::string_view name) {
  std::string text = setting(name);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number. For "15s" parsing stops at the s, so end falls short and it
  // is refused; an empty text, a leading space or plus sign, and a value too large for int are
  // refused too.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size())
    throw ServiceSettingError(std::string(name) + " " + Quoted(text) + " is not a whole number");
  return value;
}

}  // namespace

std::unique_ptr<AdMediation> CreateAdMediation(std::string_view ads,
                                               const SimulatedAdSettings& simulated) {
  if (ads == "none") return std::make_unique<NoAdNetwork>();
  if (ads != "simulated") {
    throw ServiceSettingError("ads " + Quoted(ads) +
                              " is not a known ad network (simulated or none)");
  }
  // A load time of 0 is allowed and makes the ad ready on the next Update, whereas a shown ad must
  // last at least 1 ms.
  RequireRange("ad_load_ms", simulated.loadMs, 0, kMaxAdMs);
  RequireRange("ad_show_ms", simulated.showMs, 1, kMaxAdMs);
  return std::make_unique<SimulatedAdNetwork>(simulated);
}

std::unique_ptr<Reachability> CreateReachability(std::string_view method,
                                                 const HttpReachabilitySettings& http) {
  if (method == "none") return std::make_unique<AlwaysReachable>();
  if (method != "http") {
    throw ServiceSettingError("reachability " + Quoted(method) +
                              " is not a known method (none or http)");
  }
  RequireRange("reachability_timeout_ms", http.timeoutMs, 1, kMaxTimeoutMs);
  // Written as a negated range so that NaN, for which every comparison is false, is refused as
  // well.
  if (!(http.intervalSeconds >= 0.0 && http.intervalSeconds <= kMaxIntervalSeconds)) {
    throw ServiceSettingError("reachability_interval_s must be from 0 to " +
                              std::to_string(kMaxIntervalSeconds) + ", not " +
                              std::to_string(http.intervalSeconds));
  }
  return std::make_unique<HttpReachability>(http);
}

OutsideServices CreateOutsideServices(const SettingLookup& setting,
                                      const std::filesystem::path& dataFolder, ServiceLog log) {
  OutsideServices services;
  // Both times are parsed before the network is chosen, so a text that is not a number throws even
  // when ads is "none". Their ranges matter to the simulated network alone.
  services.ads = CreateAdMediation(
      setting("ads"), {ReadInt(setting, "ad_load_ms"), ReadInt(setting, "ad_show_ms")});
  std::string method = setting("reachability");
  HttpReachabilitySettings http;
  // The probe's settings are read for "http" alone, so unusable ones do no harm with another
  // method. An unknown method goes on with the defaults and is refused by CreateReachability.
  if (method == "http") {
    http = {setting("reachability_url"), setting("reachability_expect"),
            ReadInt(setting, "reachability_timeout_ms"),
            static_cast<double>(ReadInt(setting, "reachability_interval_s"))};
  }
  services.reachability = CreateReachability(method, http);
  services.analytics = std::make_unique<JsonLinesAnalytics>(dataFolder, log);
  services.storeLink = std::make_unique<DesktopStoreLink>(log);
  return services;
}

}  // namespace cutline
