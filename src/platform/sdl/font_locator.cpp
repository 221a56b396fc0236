/*
 * Asks fontconfig for the font that best fits a family and a language. LocateFont builds a search
 * pattern, lets fontconfig complete it and copies the winner into a FontFace. Sessions share a
 * plain counter that decides when fontconfig is shut down; it has no locking, so sessions belong
 * on one thread.
 */
#include "platform/sdl/font_locator.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <memory>

namespace cutline {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* Chars(const std::string& text) {
  return reinterpret_cast<const FcChar8*>(text.c_str());
}

int sessions = 0;

}  // namespace

FontconfigSession::FontconfigSession() {
  ready_ = FcInit() == FcTrue;
  // A failed start is not counted, and the destructor tests the same flag, so the count stays
  // balanced.
  if (ready_) ++sessions;
}

FontconfigSession::~FontconfigSession() {
  if (ready_ && --sessions == 0) FcFini();
}

std::optional<FontFace> LocateFont(std::string_view family, std::string_view fontconfigLanguage) {
  // Declared before the patterns so that it is destroyed after them; FcFini may run only once they
  // are released.
  FontconfigSession session;
  if (!session.ready()) return std::nullopt;
  std::string familyText(family);
  std::string languageText(fontconfigLanguage);

  PatternPtr pattern(FcPatternCreate());
  if (!pattern) return std::nullopt;
  FcPatternAddString(pattern.get(), FC_FAMILY, Chars(familyText));
  FcPatternAddString(pattern.get(), FC_STYLE, Chars(std::string("Regular")));
  if (FcLangSet* languages = FcLangSetCreate()) {
    FcLangSetAdd(languages, Chars(languageText));
    FcPatternAddLangSet(pattern.get(), FC_LANG, languages);
    FcLangSetDestroy(languages);
  }
  // FcFontMatch expects both substitutions to have been applied to the pattern.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());

  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match) return std::nullopt;

  // The string belongs to the match, so it is copied into the face before the match is freed.
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) {
    return std::nullopt;
  }
  FontFace face;
  face.file = reinterpret_cast<const char*>(file);
  int index = 0;
  if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
  FcChar8* matchedFamily = nullptr;
  if (FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
      matchedFamily) {
    face.family = reinterpret_cast<const char*>(matchedFamily);
  }
  // Fontconfig substitutes another family without reporting it, so the names are compared,
  // ignoring case.
  face.exact = strcasecmp(face.family.c_str(), familyText.c_str()) == 0;
  return face;
}

}  // namespace cutline
