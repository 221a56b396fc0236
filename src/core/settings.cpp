/*
 * Holds each setting as text, starting from a built-in table that the settings file, the
 * environment and the command line then overwrite in that order, so the last source wins. The
 * constructor fixes the set of names and Set() only replaces values. Text becomes a number or a
 * boolean when it is asked for, so a malformed one shows up in GetInt() or GetBool(), not while
 * loading.
 */
#include "core/settings.h"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <set>

#include "core/json_syntax.h"
#include "core/number_text.h"

namespace cutline {

namespace {

struct Definition {
  std::string_view name;
  std::string_view defaultValue;
  bool secret = false;  // its value never appears in a message
};

// Every setting of the game. A subsystem that needs a new one adds a line.
constexpr Definition kDefinitions[] = {
    {"passphrase", Settings::kDefaultPassphrase, true},
    {"ad_sdk_key", "", true},
    {"interstitial_ad_unit_id", ""},
    {"rewarded_ad_unit_id", ""},
    {"banner_ad_unit_id", ""},
    {"store_link", "market://details?id=org.cutline.game"},
    {"ads", "simulated"},
    {"ad_load_ms", "1500"},
    {"ad_show_ms", "5000"},
    {"reachability", "none"},
    {"reachability_url", ""},
    {"reachability_expect", ""},
    {"reachability_timeout_ms", "3000"},
    {"reachability_interval_s", "30"},
    {"window_title", "cutline"},
    {"debug_console", "false"},
};

// The result points into the constant table and stays valid for the whole run; an unknown name
// gives null.
const Definition* Find(std::string_view name) {
  for (const Definition& definition : kDefinitions) {
    if (definition.name == name) return &definition;
  }
  return nullptr;
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// The JSON value of a member as setting text.
std::optional<std::string> ValueText(simdjson::dom::element value) {
  switch (value.type()) {
    case simdjson::dom::element_type::STRING:
      return std::string(std::string_view(value));
    case simdjson::dom::element_type::INT64:
      return std::to_string(int64_t(value));
    // simdjson uses this type only for integers too large for int64_t.
    case simdjson::dom::element_type::UINT64:
      return std::to_string(uint64_t(value));
    case simdjson::dom::element_type::DOUBLE: {
      char buffer[32];
      // Writes the shortest text that reads back as the same double, so 1500.0 in the file becomes
      // "1500" and still passes GetInt(). 32 characters are enough for any double in this form.
      auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, double(value));
      return std::string(buffer, end);
    }
    case simdjson::dom::element_type::BOOL:
      return bool(value) ? "true" : "false";
    // Null, lists and objects have no setting text; ReadFile() turns this into an error.
    default:
      return std::nullopt;
  }
}

}  // namespace

Settings::Settings() {
  for (const Definition& definition : kDefinitions) {
    values_.emplace(std::string(definition.name), std::string(definition.defaultValue));
  }
}

bool Settings::IsSetting(std::string_view name) {
  return Find(name) != nullptr;
}

const std::string& Settings::Get(std::string_view name) const {
  auto found = values_.find(name);
  // Asking for an unknown name throws std::out_of_range, while a bad value or an unknown name
  // given to Set() throws SettingsError.
  if (found == values_.end()) throw std::out_of_range("no setting named " + Quoted(name));
  return found->second;
}

int Settings::GetInt(std::string_view name) const {
  const std::string& text = Get(name);
  if (std::optional<int32_t> value = ParseInt32(text)) return *value;
  // Find() cannot give null here: Get() has already thrown for an unknown name, and the stored
  // names come from the same table. A secret is reported without its text.
  throw SettingsError("setting " + Quoted(name) + ": " +
                      (Find(name)->secret ? std::string("the value") : Quoted(text)) +
                      " is not an integer");
}

bool Settings::GetBool(std::string_view name) const {
  const std::string& text = Get(name);
  // The comparison is exact, so "True" or "yes" is refused.
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  throw SettingsError("setting " + Quoted(name) + ": " +
                      (Find(name)->secret ? std::string("the value") : Quoted(text)) +
                      " is not true or false");
}

// `source` opens the error message, so the reader learns which input held the unknown name.
void Settings::Set(std::string_view name, std::string value, std::string_view source) {
  auto found = values_.find(name);
  if (found == values_.end()) {
    throw SettingsError(std::string(source) + ": unknown setting " + Quoted(name));
  }
  found->second = std::move(value);
}

void Settings::ReadFile(const ResourceFolder& resources) {
  // A missing file is fine and leaves the defaults; one that exists but cannot be read is an
  // error.
  if (!resources.Exists(kFileName)) return;
  const std::string where = resources.Describe(kFileName);
  std::optional<std::string> text = resources.Read(kFileName);
  if (!text) throw SettingsError(where + ": cannot be read");

  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (auto error = parser.parse(*text).get(root)) {
    // Parses the text a second time, only after a refusal, to find the line and column for the
    // message.
    if (auto syntax = JsonSyntax::FindError(*text)) {
      throw SettingsError(where + ":" + std::to_string(syntax->line) + ":" +
                          std::to_string(syntax->column) + ": " + syntax->message);
    }
    // Reached when the checker finds no syntax error in a text that simdjson refused, so its own
    // message is used.
    throw SettingsError(where + ": " + simdjson::error_message(error));
  }
  simdjson::dom::object object;
  if (root.get_object().get(object)) {
    throw SettingsError(where + ": expected an object of settings");
  }
  // Without this check a repeated name would silently take its last value. The views point into
  // the parser's memory, which outlives the loop.
  std::set<std::string_view> seen;
  for (auto [name, value] : object) {
    if (!seen.insert(name).second) {
      throw SettingsError(where + ": setting " + Quoted(name) + " is given twice");
    }
    std::optional<std::string> valueText = ValueText(value);
    if (!valueText) {
      throw SettingsError(where + ": setting " + Quoted(name) +
                          ": expected a text, a number or a boolean");
    }
    Set(name, std::move(*valueText), where);
  }
}

Settings Settings::Load(const ResourceFolder& resources, const SettingOverrides& environment,
                        const SettingOverrides& commandLine) {
  Settings settings;
  settings.ReadFile(resources);
  for (const auto& [variable, value] : environment) {
    // Variables arrive without their prefix, which is added back only for the message; lowering
    // the case turns "AD_LOAD_MS" into "ad_load_ms".
    std::string name = variable;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Unknown variables are skipped here, whereas an unknown name in the file or on the command
    // line throws.
    if (IsSetting(name)) {
      settings.Set(name, value,
                   "environment variable " + std::string(kEnvironmentPrefix) + variable);
    }
  }
  // Must come last so that the command line overrides both the file and the environment.
  for (const auto& [name, value] : commandLine) settings.Set(name, value, "command line");
  return settings;
}

}  // namespace cutline
