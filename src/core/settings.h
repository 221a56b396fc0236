#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/resource_folder.h"

namespace cutline {

// A settings file, variable or argument that cannot be used: what() names
// where it came from and what is wrong. Values of secret settings never
// appear in it.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Name/value pairs given by the environment (CUTLINE_<NAME>, prefix
// removed) or by the command line.
using SettingOverrides = std::vector<std::pair<std::string, std::string>>;

// What the build decides and a player does not: the cipher passphrase, the
// ad SDK key and unit ids, the store link, the connectivity check, the ad
// provider, the window title. Read from settings.json of the resource
// folder, then overridden by the environment, then by the command line.
// Every setting is a named text with a default; the typed getters convert.
class Settings {
 public:
  static constexpr std::string_view kFileName = "settings.json";
  static constexpr std::string_view kEnvironmentPrefix = "CUTLINE_";
  static constexpr std::string_view kDefaultPassphrase = "pelmarq604718";

  // Every setting at its default.
  Settings();

  // Missing settings.json means defaults. Unknown names are errors in the
  // file and on the command line; in the environment, where other programs
  // may set CUTLINE_ variables too, they are skipped.
  static Settings Load(const ResourceFolder& resources, const SettingOverrides& environment,
                       const SettingOverrides& commandLine);

  // The setting's text; a name that is not a setting is a programming error
  // (std::out_of_range).
  const std::string& Get(std::string_view name) const;
  // The text as a decimal integer or a boolean ("true"/"false", "1"/"0");
  // SettingsError names the setting otherwise.
  int GetInt(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  // Replaces a value; `source` names where it came from for messages.
  void Set(std::string_view name, std::string value, std::string_view source);
  static bool IsSetting(std::string_view name);

  const std::string& passphrase() const { return Get("passphrase"); }
  const std::string& adSdkKey() const { return Get("ad_sdk_key"); }
  const std::string& interstitialAdUnitId() const { return Get("interstitial_ad_unit_id"); }
  const std::string& rewardedAdUnitId() const { return Get("rewarded_ad_unit_id"); }
  const std::string& bannerAdUnitId() const { return Get("banner_ad_unit_id"); }
  const std::string& storeLink() const { return Get("store_link"); }
  const std::string& ads() const { return Get("ads"); }
  const std::string& reachability() const { return Get("reachability"); }
  const std::string& reachabilityUrl() const { return Get("reachability_url"); }
  const std::string& windowTitle() const { return Get("window_title"); }

 private:
  void ReadFile(const ResourceFolder& resources);

  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace cutline
