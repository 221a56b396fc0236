/*
 * Decides which language the content is shown in. An override comes first, then the locale name
 * the device reports, then English when there is no device. Both sources sit in one process-wide
 * state, and the device's name is parsed again on each request instead of being cached. Parse
 * serves the override and the device alike, so both accept the same texts.
 */
#include "content/language.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "platform/device_info.h"

namespace cutline {

namespace {

struct LanguageSource {
  // Not owned: the device must outlive its use here, or be replaced through UseDevice.
  const DeviceInfo* device = nullptr;
  std::optional<SystemLanguage> override;
};

// Built on first use, so it is ready even for a call made during static initialisation.
LanguageSource& Source() {
  static LanguageSource source;
  return source;
}

struct Code {
  std::string_view code;
  SystemLanguage language;
};
// Column codes, matched exactly and before any locale parsing. As locale names "kr", "jp", "cn",
// "tw" and "us" would pass for unknown languages and give Other.
constexpr std::array<Code, 5> kCodes = {{
    {"kr", SystemLanguage::Korean},
    {"jp", SystemLanguage::Japanese},
    {"cn", SystemLanguage::ChineseSimplified},
    {"tw", SystemLanguage::ChineseTraditional},
    {"us", SystemLanguage::English},
}};

// ASCII only, so the result does not depend on the C library's current locale.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = Lower(c);
  return lower;
}

// "zh_Hant_TW.UTF-8@euro" -> {"zh", "hant", "tw"}; nothing when a part is not
// made of ASCII letters and digits or the first is not a 2-3 letter language.
std::optional<std::vector<std::string>> LocaleParts(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> parts;
  size_t start = 0;
  // The `<=` gives a trailing separator its own empty part, so "en_" is refused. An empty text
  // also yields one empty part and is refused, which is why parts.front() below always exists.
  while (start <= locale.size()) {
    size_t end = locale.find_first_of("_-", start);
    if (end == std::string_view::npos) end = locale.size();
    std::string_view part = locale.substr(start, end - start);
    if (part.empty() || part.size() > 8) return std::nullopt;
    for (char c : part) {
      if (!IsLetter(c) && !IsDigit(c)) return std::nullopt;
    }
    parts.push_back(LowerCase(part));
    start = end + 1;
  }
  const std::string& language = parts.front();
  if (language.size() < 2 || language.size() > 3) return std::nullopt;
  for (char c : language) {
    if (!IsLetter(c)) return std::nullopt;
  }
  return parts;
}

// A script part outweighs any region, wherever it stands: "zh_Hans_HK" is Simplified although "hk"
// alone means Traditional. With neither, as in "zh" or "zh_SG", the answer is Simplified. Expects
// the lower-case parts LocaleParts makes.
SystemLanguage ChineseScript(const std::vector<std::string>& parts) {
  for (size_t i = 1; i < parts.size(); ++i) {
    if (parts[i] == "hant") return SystemLanguage::ChineseTraditional;
    if (parts[i] == "hans") return SystemLanguage::ChineseSimplified;
  }
  for (size_t i = 1; i < parts.size(); ++i) {
    if (parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo") {
      return SystemLanguage::ChineseTraditional;
    }
  }
  return SystemLanguage::ChineseSimplified;
}

}  // namespace

// Tries the column codes, then the neutral locales, which LocaleParts would refuse for their
// length, then locale names. A well-formed name of another language, such as "de_DE", gives Other;
// nothing comes back only for a malformed text.
std::optional<SystemLanguage> Language::Parse(std::string_view language) {
  for (const Code& code : kCodes) {
    if (language == code.code) return code.language;
  }
  // The C library's neutral locales are English.
  if (language == "C" || language == "POSIX" || language.starts_with("C.")) {
    return SystemLanguage::English;
  }
  auto parts = LocaleParts(language);
  if (!parts) return std::nullopt;
  const std::string& name = parts->front();
  if (name == "ko") return SystemLanguage::Korean;
  if (name == "ja") return SystemLanguage::Japanese;
  if (name == "zh") return ChineseScript(*parts);
  if (name == "en") return SystemLanguage::English;
  return SystemLanguage::Other;
}

void Language::UseDevice(const DeviceInfo* device) {
  Source().device = device;
}

// Parses before storing, so a text that throws leaves the earlier override in place.
void Language::SetOverride(std::string_view language) {
  auto parsed = Parse(language);
  if (!parsed) {
    throw std::invalid_argument("unknown language \"" + std::string(language) +
                                "\": give kr, jp, cn, tw, us or a locale name such as de_DE");
  }
  Source().override = parsed;
}

void Language::ClearOverride() {
  Source().override.reset();
}

SystemLanguage Language::GetSystemLanguage() {
  const LanguageSource& source = Source();
  if (source.override) return *source.override;
  if (!source.device) return SystemLanguage::English;
  // A locale the game cannot read is shown like every other language.
  return Parse(source.device->DeviceLanguage()).value_or(SystemLanguage::Other);
}

// Goes through Pick so that the code names the same column the texts come from; Other gives "us".
std::string_view Language::GetLanguageCode() {
  static const std::string_view kr = "kr", jp = "jp", cn = "cn", tw = "tw", us = "us";
  return Pick(kr, jp, cn, tw, us);
}

}  // namespace cutline
