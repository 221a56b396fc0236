#pragma once

#include <string>

#include "platform/font_backend.h"

namespace cutline {

// Measures text without fonts, so that headless layouts are the same on
// every machine: half the font size per character, the whole font size per
// wide (CJK, full-width) character; lines 1.2 font sizes apart.
class FixedAdvanceFontBackend final : public FontBackend {
 public:
  void SetLanguage(std::string_view languageCode) override { language_ = languageCode; }
  float MeasureWidth(std::string_view text, float fontSize) override;
  float LineHeight(float fontSize) override { return fontSize * 1.2f; }
  float Ascent(float fontSize) override { return fontSize * 0.9f; }

  const std::string& language() const { return language_; }

 private:
  std::string language_ = "us";
};

}  // namespace cutline
