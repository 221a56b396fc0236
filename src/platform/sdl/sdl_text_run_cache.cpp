/*
 * Finds a text run by font key and text, or has the font backend render it, uploads the result and
 * stores it for later frames.
 */
#include "platform/sdl/sdl_text_run_cache.h"

#include <SDL2/SDL.h>

namespace cutline {

namespace {

constexpr size_t kMaxRuns = 512;
constexpr size_t kMaxRunBytes = size_t{32} << 20;

}  // namespace

SdlTextRunCache::SdlTextRunCache(SDL_Renderer* renderer)
    : renderer_(renderer), runs_(kMaxRuns, kMaxRunBytes) {}

const SdlTextRunCache::Run* SdlTextRunCache::Get(SdlFontBackend& fonts, std::string_view text,
                                                 float fontSize) {
  std::string key = fonts.RunKey(fontSize);
  key += '\x1f';
  key += text;
  if (const Run* run = runs_.Find(key)) return run;

  Run run;
  // RenderRun also fills in run.ascent.
  SurfacePtr surface = fonts.RenderRun(text, fontSize, run.ascent);
  // Failures are not stored, so the next call tries again.
  if (!surface) return nullptr;
  run.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!run.texture) return nullptr;
  SDL_SetTextureBlendMode(run.texture.get(), SDL_BLENDMODE_BLEND);
  // Sizes are read from the surface, which is freed on return.
  run.width = surface->w;
  run.height = surface->h;
  size_t bytes = static_cast<size_t>(run.width) * static_cast<size_t>(run.height) * 4;
  return &runs_.Insert(key, std::move(run), bytes);
}

}  // namespace cutline
