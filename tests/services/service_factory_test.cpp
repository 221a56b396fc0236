/*
 * Builds the game's outside services from settings given as text and checks which ad network and
 * which reachability checker come out. Each test overrides a few entries of a full set of
 * defaults. Unusable values must end in an exception whose message names the setting.
 */
#include "platform/services/service_factory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/services/always_reachable.h"
#include "platform/services/no_ad_network.h"

namespace cutline {
namespace {

using SettingMap = std::map<std::string, std::string, std::less<>>;

// The game's defaults, with some replaced.
SettingLookup Lookup(SettingMap changes) {
  // Has to hold every setting the factory reads: at() below throws out_of_range for a name that is
  // absent.
  SettingMap values = {{"ads", "simulated"},
                       {"ad_load_ms", "1500"},
                       {"ad_show_ms", "5000"},
                       {"reachability", "none"},
                       {"reachability_url", ""},
                       {"reachability_expect", ""},
                       {"reachability_timeout_ms", "3000"},
                       {"reachability_interval_s", "30"}};
  for (auto& [name, value] : changes) values[name] = value;
  // The map is captured by value, so the lookup stays usable after this function has returned.
  return [values](std::string_view name) { return values.at(std::string(name)); };
}

std::filesystem::path DataFolder() {
  return std::filesystem::path(CUTLINE_BINARY_DIR) / "test-data" / "services" / "factory";
}

TEST(OutsideServicesTest, TheDefaultsGiveTheSimulatedNetworkAndNoChecks) {
  OutsideServices services = CreateOutsideServices(Lookup({}), DataFolder(), {});
  EXPECT_NE(dynamic_cast<SimulatedAdNetwork*>(services.ads.get()), nullptr);
  EXPECT_EQ(services.reachability->Status(), ReachabilityStatus::NetVerified);
  EXPECT_NE(services.analytics, nullptr);
  EXPECT_NE(services.storeLink, nullptr);

  OutsideServices off =
      CreateOutsideServices(Lookup({{"ads", "none"},
                                    {"reachability", "http"},
                                    {"reachability_url", "https://example.org/"}}),
                            DataFolder(), {});
  EXPECT_NE(dynamic_cast<NoAdNetwork*>(off.ads.get()), nullptr);
  // An address that cannot be used does not stop the services from being created. The checker
  // exists and reports Error, so this case runs without any network.
  EXPECT_EQ(off.reachability->Status(), ReachabilityStatus::Error) << "an https URL is refused";
}

TEST(OutsideServicesTest, SettingsThatCannotBeUsedAreNamed) {
  struct Case {
    SettingMap changes;
    std::string message;
  };
  // Text fails in two stages. "5s" has a trailing letter and 99999999999 is beyond a 32-bit int,
  // so neither counts as a whole number. "-3" does, and is refused only by the range check, with a
  // different message.
  for (const Case& c : std::vector<Case>{
           {{{"ad_show_ms", "5s"}}, "ad_show_ms \"5s\" is not a whole number"},
           {{{"ad_load_ms", ""}}, "ad_load_ms \"\" is not a whole number"},
           {{{"ad_load_ms", "99999999999"}}, "ad_load_ms \"99999999999\" is not a whole number"},
           {{{"ads", "banner"}}, "ads \"banner\" is not a known ad network (simulated or none)"},
           {{{"reachability", "http"}, {"reachability_timeout_ms", "-3"}},
            "reachability_timeout_ms must be from 1 to 60000, not -3"},
           {{{"reachability", "http"}, {"reachability_interval_s", "often"}},
            "reachability_interval_s \"often\" is not a whole number"},
       }) {
    try {
      CreateOutsideServices(Lookup(c.changes), DataFolder(), {});
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const ServiceSettingError& error) {
      // The message is compared in full, so any change of wording in the factory has to be
      // repeated here.
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace cutline
