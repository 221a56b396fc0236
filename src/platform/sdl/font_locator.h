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

// Finds the font of a language through fontconfig: the family asked for when
// it is installed, otherwise the machine's best match for the language
// (`fontconfigLanguage` is an RFC 3066 tag such as "ko" or "zh-tw"). Nothing
// when the machine has no font at all.
std::optional<FontFace> LocateFont(std::string_view family, std::string_view fontconfigLanguage);

}  // namespace cutline
