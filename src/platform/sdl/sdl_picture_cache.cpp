/*
 * Turns picture names into SDL textures and keeps them in a cache bounded by count and bytes. Find
 * is the only way in: it answers from the cache, or has Make resolve, read and decode the file,
 * optionally turn it grey, and upload it. Decode chooses the raster size for an SVG, and
 * NeedsLargerRaster decides when a cached one has become too small. Names that fail go into a
 * separate set that is checked before the cache, so a failure costs one attempt.
 */
#include "platform/sdl/sdl_picture_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/directory_resource_folder.h"

namespace cutline {

namespace {

// A raster is redone once the picture is drawn this much larger than it.
constexpr float kRegrowth = 1.15f;
constexpr int kLargestEdge = 8192;
constexpr size_t kMaxPictures = 4096;
// Counted at 4 bytes per pixel: a full 8192 by 8192 raster takes 256 MiB, so two of them fill this
// budget.
constexpr size_t kMaxPictureBytes = size_t{512} << 20;

bool EndsWith(std::string_view text, std::string_view suffix) {
  // The length check must come first: the unsigned subtraction would wrap for a text shorter than
  // the suffix, and substr would throw.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The same picture in grey, keeping its alpha (Rec. 601 luma weights).
SurfacePtr Greyscale(SDL_Surface* colour) {
  // Conversion makes a new surface with a known 32-bit layout, so the shifts below hold for any
  // input format and the caller's surface is untouched.
  SurfacePtr grey(SDL_ConvertSurfaceFormat(colour, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!grey || SDL_LockSurface(grey.get()) != 0) return nullptr;
  for (int y = 0; y < grey->h; ++y) {
    // The pitch is in bytes and may include padding, so the row address is worked out on bytes
    // before the cast to pixels.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(grey->pixels) + y * grey->pitch);
    for (int x = 0; x < grey->w; ++x) {
      Uint32 pixel = row[x];
      Uint32 r = (pixel >> 16) & 0xFF;
      Uint32 g = (pixel >> 8) & 0xFF;
      Uint32 b = pixel & 0xFF;
      // The weights add up to 256, so white stays 255; the 128 rounds to nearest. Pure red gives
      // (77 * 255 + 128) >> 8 = 77.
      Uint32 luma = (77 * r + 150 * g + 29 * b + 128) >> 8;
      row[x] = (pixel & 0xFF000000u) | (luma << 16) | (luma << 8) | luma;
    }
  }
  SDL_UnlockSurface(grey.get());
  return grey;
}

// Whether every pixel is fully opaque: such pictures are copied, not blended,
// which the CPU renderer does several times faster.
bool IsOpaque(SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  if (format->Amask == 0) return true;
  // Answering false when the pixels cannot be examined only costs speed, since blending an opaque
  // picture looks the same.
  if (format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < surface->h && opaque; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] & format->Amask) != format->Amask) {
        opaque = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(surface);
  return opaque;
}

}  // namespace

SdlPictureCache::SdlPictureCache(SDL_Renderer* renderer, const ResourceFolder& folder,
                                 SdlProblemLog& problems)
    : renderer_(renderer),
      folder_(folder),
      problems_(problems),
      maxEdge_(kLargestEdge),
      entries_(kMaxPictures, kMaxPictureBytes) {
  SDL_RendererInfo info{};
  // A renderer that reports 0 states no limit, and the constant then stands alone.
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0) {
    maxEdge_ = std::min({maxEdge_, info.max_texture_width, info.max_texture_height});
  }
}

SdlPictureCache::Picture SdlPictureCache::Find(std::string_view name, bool greyscale,
                                               Vec2 drawnPixels, float pixelScale) {
  std::string key(name);
  // The hex escape ends at "1f" because g is not a hex digit; a suffix starting with a to f would
  // be swallowed by it.
  if (greyscale) key += "\x1fgrey";
  if (unavailable_.count(key)) return {};
  Entry* entry = entries_.Find(key);
  if (!entry || (entry->svg && NeedsLargerRaster(*entry, drawnPixels))) {
    auto made = Make(name, greyscale, drawnPixels, pixelScale);
    if (!made) {
      // Nothing removes names from this set, so a file added while the game runs is not picked up
      // by this cache.
      unavailable_.insert(key);
      return {};
    }
    size_t bytes = static_cast<size_t>(made->raster.width) * made->raster.height * 4;
    entry = &entries_.Insert(key, std::move(*made), bytes);
  }
  // The cache entry keeps ownership of the texture; the pointer is for drawing now, not for
  // storing.
  return Picture{entry->texture.get(), entry->opaque};
}

bool SdlPictureCache::NeedsLargerRaster(const Entry& entry, Vec2 drawnPixels) const {
  // A raster already at the limit cannot grow, so without this test it would be rasterised again
  // on every draw. Otherwise a 100 pixel wide raster is redone once drawn wider than about 115;
  // drawing smaller never redoes it.
  bool atLimit = std::max(entry.raster.width, entry.raster.height) >= maxEdge_;
  return !atLimit && (drawnPixels.x > static_cast<float>(entry.raster.width) * kRegrowth ||
                      drawnPixels.y > static_cast<float>(entry.raster.height) * kRegrowth);
}

std::optional<SdlPictureCache::Entry> SdlPictureCache::Make(std::string_view name, bool greyscale,
                                                            Vec2 drawnPixels, float pixelScale) {
  std::string quoted = "picture \"" + std::string(name) + "\"";
  // The key leaves out the grey variant, so a picture missing in both colour and grey is told
  // once.
  std::string key = "picture:" + std::string(name);
  auto path = folder_.ResolvePicture(name);
  if (!path) {
    problems_.ReportOnce(key, quoted + " not found (no " + std::string(name) + ".svg or .png in " +
                                  folder_.Describe("pictures") + "); drawn as a placeholder");
    return std::nullopt;
  }
  auto bytes = folder_.Read(*path);
  if (!bytes) {
    problems_.ReportOnce(key, "cannot read " + quoted + " from " + folder_.Describe(*path) +
                                  "; drawn as a placeholder");
    return std::nullopt;
  }
  Entry entry;
  SurfacePtr surface = Decode(*path, *bytes, drawnPixels, pixelScale, entry);
  if (surface && greyscale) surface = Greyscale(surface.get());
  if (surface) entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  // One test covers a failed decode, grey conversion and upload, since each leaves the texture
  // null.
  if (!entry.texture) {
    problems_.ReportOnce(key, "cannot decode " + quoted + " (" + folder_.Describe(*path) +
                                  "): " + SDL_GetError() + "; drawn as a placeholder");
    return std::nullopt;
  }
  entry.opaque = IsOpaque(surface.get());
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  entry.raster = Size{surface->w, surface->h};
  if (!entry.svg) entry.natural = entry.raster;
  return entry;
}

// Note for artists: the SVG rasteriser reads gradient coordinates in
// bounding-box units only as percentages (x1="0%" x2="100%"); plain fractions
// such as x2="1" collapse the gradient to a pixel.
SurfacePtr SdlPictureCache::Decode(const std::string& path, const std::string& bytes,
                                   Vec2 drawnPixels, float pixelScale, Entry& entry) {
  // SDL takes the length as an int. The stream reads the caller's bytes in place, so they must
  // outlive the decoding.
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return nullptr;
  entry.svg = EndsWith(path, ".svg");
  // The 1 makes the loader close the stream; the SVG loaders below do not, hence their explicit
  // SDL_RWclose.
  if (!entry.svg) return SurfacePtr(IMG_Load_RW(source, 1));

  auto natural = ReadPictureSize(bytes);
  if (!natural) {
    SurfacePtr unsized(IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    if (unsized) entry.natural = Size{unsized->w, unsized->h};
    return unsized;
  }
  entry.natural = *natural;
  float width = static_cast<float>(natural->width);
  float height = static_cast<float>(natural->height);
  // The largest scale wins, so the raster covers the drawn area both ways with its proportions
  // kept: natural 100x50 at pixelScale 2, drawn at 300x100, takes max(2, 3, 2) = 3 and becomes
  // 300x150.
  float scale = std::max({pixelScale, drawnPixels.x / width, drawnPixels.y / height});
  scale = std::min(scale, static_cast<float>(maxEdge_) / std::max(width, height));
  int rasterWidth = std::max(1, static_cast<int>(std::ceil(width * scale)));
  int rasterHeight = std::max(1, static_cast<int>(std::ceil(height * scale)));
  SurfacePtr sized(IMG_LoadSizedSVG_RW(source, rasterWidth, rasterHeight));
  SDL_RWclose(source);
  return sized;
}

}  // namespace cutline
