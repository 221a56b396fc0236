#pragma once

#include <string>
#include <string_view>

namespace cutline {

// Text measurement, in layout units, matching what the renderer draws. The
// runtime's text layout (line breaking, alignment, rich-text runs) is built
// on these three questions only.
class FontBackend {
 public:
  virtual ~FontBackend() = default;

  // Picks the face and shaping script for a language code ("kr", "jp", "cn",
  // "tw", "us").
  virtual void SetLanguage(std::string_view languageCode) = 0;
  // Width of a run of UTF-8 text set in one line.
  virtual float MeasureWidth(std::string_view text, float fontSize) = 0;
  // Distance between two baselines.
  virtual float LineHeight(float fontSize) = 0;
  // Distance from the top of a line to its baseline.
  virtual float Ascent(float fontSize) = 0;
};

}  // namespace cutline
