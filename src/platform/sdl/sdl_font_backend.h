#pragma once

#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "platform/font_backend.h"
#include "platform/sdl/sdl_handles.h"

namespace cutline {

// The game's text on the desktop: Noto Sans CJK in the face of the current
// language (Japanese, Korean, Simplified or Traditional Chinese; English uses
// the Japanese face's Latin), shaped by HarfBuzz with the language's script.
//
// Text is set at the pixel size the screen needs (font size × the renderer's
// pixels per layout unit) and measured at that same size, then given back in
// layout units, so a line the layout measured is exactly as wide as the run
// the renderer draws, at any window size.
class SdlFontBackend final : public FontBackend {
 public:
  // Fonts that cannot be found or opened are reported once to `problems`;
  // text is then measured with plain advances and not drawn.
  explicit SdlFontBackend(std::ostream& problems = std::cerr);
  ~SdlFontBackend() override;
  SdlFontBackend(const SdlFontBackend&) = delete;
  SdlFontBackend& operator=(const SdlFontBackend&) = delete;

  // "kr", "jp", "cn", "tw"; any other code sets English.
  void SetLanguage(std::string_view languageCode) override;
  float MeasureWidth(std::string_view text, float fontSize) override;
  float LineHeight(float fontSize) override;
  float Ascent(float fontSize) override;

  // The renderer's pixels per layout unit; set at the start of each frame.
  void SetPixelScale(float pixelsPerUnit);

  // Names the face, script and pixel size that RenderRun uses for
  // `fontSize`: runs drawn under the same key and text look the same.
  std::string RunKey(float fontSize) const;
  // `text` as white, anti-aliased pixels with alpha, one line, and the
  // distance in pixels from its top to its baseline; null for empty text or
  // when no font is available.
  SurfacePtr RenderRun(std::string_view text, float fontSize, int& ascentPixels);

 private:
  class Faces;

  std::unique_ptr<Faces> faces_;
  float pixelScale_ = 1.0f;
};

}  // namespace cutline
