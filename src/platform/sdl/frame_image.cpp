/*
 * Moves frames between memory and PNG files through SDL surfaces. In memory a frame is one
 * unpadded run of 32-bit ARGB pixels; saving wraps that buffer in a surface, and loading converts
 * the decoded picture to the same layout.
 */
#include "platform/sdl/frame_image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "platform/sdl/sdl_handles.h"

namespace cutline {

// Returns an empty string on success, otherwise the reason for the failure.
std::string SavePng(const FrameImage& image, const std::filesystem::path& file) {
  // The surface trusts the given size, so a shorter pixel buffer would be read past its end.
  if (image.size.width <= 0 || image.size.height <= 0 ||
      image.pixels.size() !=
          static_cast<size_t>(image.size.width) * static_cast<size_t>(image.size.height)) {
    return "no frame to save";
  }
  // The surface only borrows the pixels; IMG_SavePNG does not write to them.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(image.pixels.data()), image.size.width, image.size.height, 32,
      image.size.width * 4, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return SDL_GetError();
  if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
    return "cannot write " + file.string() + ": " + IMG_GetError();
  }
  return {};
}

std::optional<FrameImage> LoadPng(const std::filesystem::path& file, std::string& error) {
  SurfacePtr loaded(IMG_Load(file.string().c_str()));
  if (!loaded) {
    error = "cannot read " + file.string() + ": " + IMG_GetError();
    return std::nullopt;
  }
  // A decoded file may use a palette or another channel order; the copy below relies on 4 bytes a
  // pixel.
  SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb || SDL_LockSurface(argb.get()) != 0) {
    error = "cannot convert " + file.string() + ": " + SDL_GetError();
    return std::nullopt;
  }
  FrameImage image;
  image.size = Size{argb->w, argb->h};
  image.pixels.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
  // Copied row by row because the surface's pitch may exceed width * 4 bytes, while the frame has
  // no padding between rows.
  for (int y = 0; y < argb->h; ++y) {
    std::memcpy(image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(argb->w),
                static_cast<const Uint8*>(argb->pixels) + y * argb->pitch,
                static_cast<size_t>(argb->w) * 4);
  }
  SDL_UnlockSurface(argb.get());
  return image;
}

}  // namespace cutline
