#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/geometry.h"
#include "platform/resource_folder.h"
#include "platform/sdl/lru_cache.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_problem_log.h"

namespace cutline {

// The textures of the resource folder's pictures, by name, made when first
// drawn. A PNG is used as decoded. An SVG is rasterised at the size it is
// drawn (never below its natural size on this screen), and again when it is
// drawn notably larger, so that art stays crisp at any window size. The grey
// copy that grey-scale drawing uses is made once, when first asked for.
class SdlPictureCache {
 public:
  SdlPictureCache(SDL_Renderer* renderer, const ResourceFolder& folder, SdlProblemLog& problems);

  struct Picture {
    SDL_Texture* texture = nullptr;  // null when the picture cannot be had
    bool opaque = false;             // no pixel lets anything through
  };

  // The texture for drawing `name` when the whole picture covers
  // `drawnPixels` on screen at `pixelScale` pixels per layout unit. No
  // texture when the picture cannot be found or decoded (told once, by name).
  Picture Find(std::string_view name, bool greyscale, Vec2 drawnPixels, float pixelScale);

 private:
  struct Entry {
    TexturePtr texture;
    Size natural;
    Size raster;
    bool svg = false;
    bool opaque = false;
  };

  std::optional<Entry> Make(std::string_view name, bool greyscale, Vec2 drawnPixels,
                            float pixelScale);
  SurfacePtr Decode(const std::string& path, const std::string& bytes, Vec2 drawnPixels,
                    float pixelScale, Entry& entry);
  bool NeedsLargerRaster(const Entry& entry, Vec2 drawnPixels) const;

  SDL_Renderer* renderer_;
  const ResourceFolder& folder_;
  SdlProblemLog& problems_;
  int maxEdge_;
  LruCache<std::string, Entry> entries_;
  std::unordered_set<std::string> unavailable_;
};

}  // namespace cutline
