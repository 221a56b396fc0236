#include "platform/sdl/sdl_font_backend.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/sdl/font_locator.h"
#include "platform/sdl/lru_cache.h"
#include "platform/sdl/sdl_problem_log.h"

namespace cutline {

namespace {

struct LanguageFont {
  std::string_view code;
  std::string_view family;
  std::string_view fontconfigLanguage;
  std::string_view script;  // ISO 15924, for HarfBuzz
  std::string_view name;
};

// Noto Sans CJK's faces differ in the regional shapes of shared Han
// characters, so each language gets its own face. English text uses the
// Japanese face, whose Latin is the same in all of them.
constexpr std::array<LanguageFont, 5> kLanguages{{
    {"kr", "Noto Sans CJK KR", "ko", "Hang", "Korean"},
    {"jp", "Noto Sans CJK JP", "ja", "Hira", "Japanese"},
    {"cn", "Noto Sans CJK SC", "zh-cn", "Hani", "Simplified Chinese"},
    {"tw", "Noto Sans CJK TC", "zh-tw", "Hani", "Traditional Chinese"},
    {"us", "Noto Sans CJK JP", "en", "Latn", "English"},
}};
constexpr size_t kEnglish = 4;

// At 18 dpi a point is a quarter pixel: sizes are asked in quarter pixels.
constexpr unsigned kQuarterPixelDpi = 18;
constexpr int kMaxQuarterPixels = 4 * 512;

// Noto Sans CJK's own proportions, for text measured without any font.
constexpr float kFallbackAscent = 1.16f;
constexpr float kFallbackLineHeight = 1.448f;

struct TtfFontDeleter {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using TtfFontPtr = std::unique_ptr<TTF_Font, TtfFontDeleter>;

// Em widths of text set without a font: half an em for ASCII, a full em for
// everything else (CJK is square).
float FallbackEms(std::string_view text) {
  float ems = 0.0f;
  for (unsigned char byte : text) {
    if ((byte & 0xC0) == 0x80) continue;
    ems += byte < 0x80 ? 0.5f : 1.0f;
  }
  return ems;
}

}  // namespace

// The opened fonts: one TTF_Font per language and pixel size (changing the
// size of an open font would throw away its glyph cache), and the widths
// measured with them.
class SdlFontBackend::Faces {
 public:
  explicit Faces(std::ostream& problems) : problems_(problems) {
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) {
      problems_.ReportOnce("ttf", std::string("cannot start the font library: ") + TTF_GetError());
    }
  }

  ~Faces() {
    fonts_.Clear();
    if (ttfStarted_) TTF_Quit();
  }

  void SetLanguage(std::string_view code) {
    language_ = kEnglish;
    for (size_t i = 0; i < kLanguages.size(); ++i) {
      if (kLanguages[i].code == code) language_ = i;
    }
  }

  std::string Key(int quarterPixels) const {
    return std::string(kLanguages[language_].code) + "/" + std::to_string(quarterPixels);
  }

  // The font of the current language at a size; null when none can be used.
  TTF_Font* Font(int quarterPixels) {
    if (!ttfStarted_ || !Locate()) return nullptr;
    std::string key = Key(quarterPixels);
    if (TtfFontPtr* cached = fonts_.Find(key)) return cached->get();
    const FontFace& face = *faces_[language_];
    const LanguageFont& language = kLanguages[language_];
    TtfFontPtr font(TTF_OpenFontIndexDPI(face.file.c_str(), quarterPixels, face.index,
                                         kQuarterPixelDpi, kQuarterPixelDpi));
    if (!font) {
      problems_.ReportOnce("open:" + face.file, "cannot open font " + face.file + " (face " +
                                                    std::to_string(face.index) + ") for " +
                                                    std::string(language.name) + ": " +
                                                    TTF_GetError());
      faces_[language_].reset();
      return nullptr;
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    TTF_SetFontDirection(font.get(), TTF_DIRECTION_LTR);
    if (TTF_SetFontScriptName(font.get(), std::string(language.script).c_str()) != 0) {
      problems_.ReportOnce("script",
                           std::string("text is not shaped for its script: ") + TTF_GetError());
    }
    return fonts_.Insert(key, std::move(font)).get();
  }

  LruCache<std::string, int>& widths() { return widths_; }

 private:
  // Finds the current language's face once; false when it has none.
  bool Locate() {
    if (located_[language_]) return faces_[language_].has_value();
    located_[language_] = true;
    const LanguageFont& language = kLanguages[language_];
    faces_[language_] = LocateFont(language.family, language.fontconfigLanguage);
    std::string wanted(language.family);
    if (!faces_[language_]) {
      problems_.ReportOnce("none:" + wanted, "no font found for " + std::string(language.name) +
                                                 " text (wanted " + wanted +
                                                 "); its text is not drawn");
    } else if (!faces_[language_]->exact) {
      problems_.ReportOnce("stand-in:" + wanted, "font " + wanted + " not found; " +
                                                     std::string(language.name) + " text uses " +
                                                     faces_[language_]->family + " (" +
                                                     faces_[language_]->file + ")");
    }
    return faces_[language_].has_value();
  }

  SdlProblemLog problems_;
  FontconfigSession fontconfig_;
  bool ttfStarted_ = false;
  size_t language_ = kEnglish;
  std::array<bool, kLanguages.size()> located_{};
  std::array<std::optional<FontFace>, kLanguages.size()> faces_;
  LruCache<std::string, TtfFontPtr> fonts_{16};
  LruCache<std::string, int> widths_{8192};
};

SdlFontBackend::SdlFontBackend(std::ostream& problems)
    : faces_(std::make_unique<Faces>(problems)) {}

SdlFontBackend::~SdlFontBackend() = default;

void SdlFontBackend::SetLanguage(std::string_view languageCode) {
  faces_->SetLanguage(languageCode);
}

void SdlFontBackend::SetPixelScale(float pixelsPerUnit) {
  if (pixelsPerUnit > 0 && std::isfinite(pixelsPerUnit)) pixelScale_ = pixelsPerUnit;
}

namespace {

int QuarterPixels(float fontSize, float pixelScale) {
  float quarters = std::round(fontSize * pixelScale * 4.0f);
  return static_cast<int>(std::clamp(quarters, 1.0f, static_cast<float>(kMaxQuarterPixels)));
}

bool Drawable(float fontSize) {
  return fontSize > 0 && std::isfinite(fontSize);
}

}  // namespace

float SdlFontBackend::MeasureWidth(std::string_view text, float fontSize) {
  if (text.empty() || !Drawable(fontSize)) return 0.0f;
  int quarters = QuarterPixels(fontSize, pixelScale_);
  TTF_Font* font = faces_->Font(quarters);
  if (!font) return FallbackEms(text) * fontSize;
  std::string key = faces_->Key(quarters);
  key += '\x1f';
  key += text;
  int* width = faces_->widths().Find(key);
  if (!width) {
    int measured = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, std::string(text).c_str(), &measured, &height) != 0) measured = 0;
    width = &faces_->widths().Insert(key, measured);
  }
  return static_cast<float>(*width) / pixelScale_;
}

float SdlFontBackend::LineHeight(float fontSize) {
  if (!Drawable(fontSize)) return 0.0f;
  TTF_Font* font = faces_->Font(QuarterPixels(fontSize, pixelScale_));
  if (!font) return kFallbackLineHeight * fontSize;
  return static_cast<float>(TTF_FontLineSkip(font)) / pixelScale_;
}

float SdlFontBackend::Ascent(float fontSize) {
  if (!Drawable(fontSize)) return 0.0f;
  TTF_Font* font = faces_->Font(QuarterPixels(fontSize, pixelScale_));
  if (!font) return kFallbackAscent * fontSize;
  return static_cast<float>(TTF_FontAscent(font)) / pixelScale_;
}

std::string SdlFontBackend::RunKey(float fontSize) const {
  return faces_->Key(QuarterPixels(fontSize, pixelScale_));
}

SurfacePtr SdlFontBackend::RenderRun(std::string_view text, float fontSize, int& ascentPixels) {
  ascentPixels = 0;
  if (text.empty() || !Drawable(fontSize)) return nullptr;
  TTF_Font* font = faces_->Font(QuarterPixels(fontSize, pixelScale_));
  if (!font) return nullptr;
  ascentPixels = TTF_FontAscent(font);
  return SurfacePtr(
      TTF_RenderUTF8_Blended(font, std::string(text).c_str(), SDL_Color{255, 255, 255, 255}));
}

}  // namespace cutline
