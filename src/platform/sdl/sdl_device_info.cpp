/*
 * Supplies the player's language, the platform name and a persistent random id. The constructor
 * settles the id: it reads the stored one, and when that is missing or malformed it makes a new
 * one and tries to save it, so later calls just return the member. The language is worked out
 * again on each call, from SDL's preferred locales first and LANG second, and both go through
 * LocaleName so that they agree on spelling.
 */
#include "platform/sdl/sdl_device_info.h"

#include <SDL2/SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/sdl/sdl_problem_log.h"

namespace cutline {

namespace {

constexpr size_t kIdLength = 32;

std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower is defined for unsigned char values and EOF, so a negative char must be converted
  // first.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

// Accepts exactly the form NewId makes, so capital hex digits are refused.
bool IsId(std::string_view text) {
  return text.size() == kIdLength && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string NewId() {
  std::random_device source;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string id;
  for (size_t i = 0; i < kIdLength; ++i) id += "0123456789abcdef"[digit(source)];
  return id;
}

std::optional<std::string> ReadId(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string text;
  // Takes the first line without its newline; a missing or empty file gives nothing.
  if (!in || !std::getline(in, text)) return std::nullopt;
  return text;
}

// Writes the id beside its final place and renames it there, so that a crash
// never leaves half an id; the file is the player's alone.
std::string WriteId(const std::filesystem::path& file, const std::string& id) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::filesystem::path partial = file;
  partial += ".partial";
  {
    // The inner block closes the file before it is renamed.
    std::ofstream out(partial, std::ios::trunc);
    out << id << '\n';
    // A failed open also shows up here, since flushing does not clear a stream's failed state.
    if (!out.flush()) return "cannot write " + partial.string();
  }
  ::chmod(partial.c_str(), S_IRUSR | S_IWUSR);
  std::filesystem::rename(partial, file, error);
  if (error) return "cannot write " + file.string() + ": " + error.message();
  return {};
}

}  // namespace

std::string LocaleName(std::string_view language, std::string_view script,
                       std::string_view country) {
  std::string lang = Lower(language);
  std::string region = Upper(country);
  if (lang == "zh") {
    bool traditional =
        Lower(script) == "hant" || region == "TW" || region == "HK" || region == "MO";
    return traditional ? "zh_TW" : "zh_CN";
  }
  return region.empty() ? lang : lang + "_" + region;
}

std::optional<std::string> ParseLocale(std::string_view text) {
  // Cuts off encoding and modifier: "zh_TW.UTF-8" becomes "zh_TW". With neither, find_first_of
  // gives npos and substr keeps the whole text.
  text = text.substr(0, text.find_first_of(".@"));
  if (text.empty() || text == "C" || text == "POSIX") return std::nullopt;
  std::string_view parts[3];
  size_t count = 0;
  // "zh-Hant-HK" splits into "zh", "Hant" and "HK", which LocaleName turns into "zh_TW". Parts
  // after the third are ignored.
  while (!text.empty() && count < 3) {
    size_t end = text.find_first_of("_-");
    parts[count++] = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  if (parts[0].empty()) return std::nullopt;
  // A four-letter part is a script ("Hant"); a two- or three-letter one a
  // country.
  std::string_view script;
  std::string_view country;
  for (size_t i = 1; i < count; ++i) {
    (parts[i].size() == 4 ? script : country) = parts[i];
  }
  return LocaleName(parts[0], script, country);
}

SdlDeviceInfo::SdlDeviceInfo(std::filesystem::path dataFolder, std::ostream& problems) {
  std::filesystem::path file = dataFolder / kDeviceIdFile;
  auto stored = ReadId(file);
  if (stored && IsId(*stored)) {
    deviceId_ = *stored;
    return;
  }
  deviceId_ = NewId();
  SdlProblemLog log(problems);
  // A first run has no stored text, so it makes its id without this message.
  if (stored) log.Tell("the device id in " + file.string() + " was not an id; made a new one");
  std::string error = WriteId(file, deviceId_);
  if (!error.empty()) log.Tell(error + "; the device id lasts for this run only");
}

std::string SdlDeviceInfo::DeviceLanguage() const {
  std::string language;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // The first entry is the most preferred. No script is passed, so Chinese is decided by
    // country: "TW" gives "zh_TW", "CN" gives "zh_CN".
    if (locales[0].language) {
      language = LocaleName(locales[0].language, "", locales[0].country ? locales[0].country : "");
    }
    SDL_free(locales);
  }
  if (!language.empty()) return language;
  const char* lang = std::getenv("LANG");
  return ParseLocale(lang ? lang : "").value_or("en");
}

std::string SdlDeviceInfo::PlatformName() const {
  return SDL_GetPlatform();
}

std::string SdlDeviceInfo::UniqueDeviceId() const {
  return deviceId_;
}

}  // namespace cutline
