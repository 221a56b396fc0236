/*
 * Converts between canvas units, with y up, and output pixels, with y down. The constructor works
 * out one scale and two offsets that the conversions share, while the free functions pick the
 * screen area and canvas height for a window.
 */
#include "platform/sdl/canvas_mapping.h"

#include <algorithm>
#include <cmath>

namespace cutline {

namespace {

constexpr float kNarrowestAspect = 9.0f / 21.0f;
constexpr float kWidestAspect = 3.0f / 4.0f;

}  // namespace

CanvasMapping::CanvasMapping(float canvasWidth, float canvasHeight, Size output)
    : canvasHeight_(canvasHeight) {
  // For an empty canvas or output the scale stays 0, which ToCanvas tests before dividing.
  if (canvasWidth <= 0 || canvasHeight <= 0 || output.width <= 0 || output.height <= 0) return;
  // The smaller ratio lets the whole canvas fit: 640 x 960 on 1280 x 1000 gives min(2, 1.04),
  // leaving bars of about 307 pixels on the left and right.
  scale_ = std::min(static_cast<float>(output.width) / canvasWidth,
                    static_cast<float>(output.height) / canvasHeight);
  offsetX_ = (static_cast<float>(output.width) - canvasWidth * scale_) * 0.5f;
  offsetY_ = (static_cast<float>(output.height) - canvasHeight * scale_) * 0.5f;
}

PixelRect CanvasMapping::canvasPixels() const {
  return ToPixels(Rect{0, 0, kCanvasWidth, canvasHeight_});
}

PixelRect CanvasMapping::ToPixels(const Rect& canvasRect) const {
  // With y flipped, the rectangle's highest canvas edge becomes its smallest pixel y.
  Vec2 topLeft = ToPixels(Vec2{canvasRect.x, canvasRect.yMax()});
  return PixelRect{topLeft.x, topLeft.y, canvasRect.width * scale_, canvasRect.height * scale_};
}

Vec2 CanvasMapping::ToPixels(Vec2 canvasPoint) const {
  return Vec2{offsetX_ + canvasPoint.x * scale_,
              offsetY_ + (canvasHeight_ - canvasPoint.y) * scale_};
}

Vec2 CanvasMapping::ToCanvas(Vec2 pixel) const {
  if (scale_ <= 0) return Vec2{};
  return Vec2{(pixel.x - offsetX_) / scale_, canvasHeight_ - (pixel.y - offsetY_) / scale_};
}

Size CanvasScreenArea(Size pixels) {
  int width = std::max(pixels.width, 1);
  int height = std::max(pixels.height, 1);
  float aspect = static_cast<float>(width) / static_cast<float>(height);
  if (aspect > kWidestAspect) {
    // For 1920 x 1080 the aspect is 1.78, so the width shrinks to 1080 * 0.75 = 810 and the height
    // stays.
    width = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * kWidestAspect)));
  } else if (aspect < kNarrowestAspect) {
    height =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(width) / kNarrowestAspect)));
  }
  return Size{width, height};
}

float CanvasHeightFor(Size screenArea) {
  if (screenArea.width <= 0) return 0.0f;
  return kCanvasWidth * static_cast<float>(screenArea.height) /
         static_cast<float>(screenArea.width);
}

}  // namespace cutline
