#pragma once

#include <string>
#include <string_view>

#include "platform/sdl/lru_cache.h"
#include "platform/sdl/sdl_font_backend.h"
#include "platform/sdl/sdl_handles.h"

namespace cutline {

// Text runs already set, as white textures that the renderer tints with the
// run's colour. The text box redraws the same runs every frame; the cache is
// bounded because the typing line makes a new run for every character shown.
class SdlTextRunCache {
 public:
  struct Run {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    int ascent = 0;  // pixels from the top to the baseline
  };

  explicit SdlTextRunCache(SDL_Renderer* renderer);

  // The run of `text` in the fonts' current language at `fontSize`; null
  // when nothing can be drawn (empty text, no font).
  const Run* Get(SdlFontBackend& fonts, std::string_view text, float fontSize);

 private:
  SDL_Renderer* renderer_;
  LruCache<std::string, Run> runs_;
};

}  // namespace cutline
