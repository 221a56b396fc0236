#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/directory_resource_folder.h"
#include "platform/sdl/canvas_mapping.h"
#include "platform/sdl/frame_image.h"
#include "platform/sdl/sdl_font_backend.h"
#include "platform/sdl/sdl_renderer.h"

namespace cutline::testing {

inline std::filesystem::path FixtureFolder() {
  return std::filesystem::path(CUTLINE_SOURCE_DIR) / "tests/sdl/fixtures";
}

// An offscreen renderer over the fixture folder, with its problems collected.
struct OffscreenRig {
  explicit OffscreenRig(Size size = {640, 640})
      : folder(FixtureFolder()),
        fonts(problems),
        renderer(SdlRenderer::Offscreen(size, folder, fonts, problems)),
        size(size) {}

  // Starts a frame whose canvas fills the target exactly.
  void Begin() { renderer->BeginFrame(kCanvasWidth, CanvasHeightFor(size)); }
  FrameImage Finish() {
    renderer->EndFrame();
    return renderer->ReadFrame();
  }

  std::ostringstream problems;
  DirectoryResourceFolder folder;
  SdlFontBackend fonts;
  std::unique_ptr<SdlRenderer> renderer;
  Size size;
};

// A picture draw with everything not named at its default.
inline PictureDraw Picture(std::string_view name, Rect destination, Color tint = {},
                           bool greyscale = false, float rotationDegrees = 0.0f,
                           Rect source = {0, 0, 1, 1}) {
  PictureDraw draw;
  draw.picture = name;
  draw.destination = destination;
  draw.source = source;
  draw.tint = tint;
  draw.greyscale = greyscale;
  draw.rotationDegrees = rotationDegrees;
  return draw;
}

inline int Red(std::uint32_t pixel) {
  return static_cast<int>((pixel >> 16) & 0xFF);
}
inline int Green(std::uint32_t pixel) {
  return static_cast<int>((pixel >> 8) & 0xFF);
}
inline int Blue(std::uint32_t pixel) {
  return static_cast<int>(pixel & 0xFF);
}

// The pixel under a canvas point of a frame drawn with `mapping`.
inline std::uint32_t PixelAt(const FrameImage& frame, const CanvasMapping& mapping, Vec2 point) {
  Vec2 pixel = mapping.ToPixels(point);
  return frame.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

// Columns and rows of the frame holding any pixel brighter than black.
struct InkBounds {
  int left = -1;
  int right = -1;  // inclusive
  int top = -1;
  int bottom = -1;
  bool empty() const { return left < 0; }
};

inline InkBounds FindInk(const FrameImage& frame) {
  InkBounds ink;
  for (int y = 0; y < frame.size.height; ++y) {
    for (int x = 0; x < frame.size.width; ++x) {
      if ((frame.At(x, y) & 0xFFFFFF) == 0) continue;
      if (ink.empty()) {
        ink = InkBounds{x, x, y, y};
      } else {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
  }
  return ink;
}

}  // namespace cutline::testing
