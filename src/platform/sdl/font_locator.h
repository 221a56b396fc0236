#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cutline {

// One face of a font file on this machine (a .ttc holds several).
struct FontFace {
  std::string file;
  int index = 0;
  std::string family;
  bool exact = false;  // the family asked for, not a stand-in
};

// Keeps fontconfig's view of the installed fonts loaded while one lives
// (loading it takes milliseconds) and releases it with the last one, so that
// nothing of it outlives the fonts.
class FontconfigSession {
 public:
  FontconfigSession();
  ~FontconfigSession();
  FontconfigSession(const FontconfigSession&) = delete;
  FontconfigSession& operator=(const FontconfigSession&) = delete;

  bool ready() const { return ready_; }

 private:
  bool ready_ = false;
};

// Finds the font of a language through fontconfig: the family asked for when
// it is installed, otherwise the machine's best match for the language
// (`fontconfigLanguage` is an RFC 3066 tag such as "ko" or "zh-tw"). Nothing
// when the machine has no font at all. Quicker while a FontconfigSession
// lives.
std::optional<FontFace> LocateFont(std::string_view family, std::string_view fontconfigLanguage);

}  // namespace cutline
