#pragma once

#include "platform/geometry.h"

namespace cutline {

// A rectangle of pixels: x, y is the top-left corner, y grows downwards.
struct PixelRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  friend bool operator==(const PixelRect& a, const PixelRect& b) = default;
};

// How the canvas (640 layout units wide, y up) lands on the pixels of a window
// or surface: scaled uniformly, centred, with black bars where the shapes
// differ. The renderer maps draws with it and the window undoes it for the
// pointer.
class CanvasMapping {
 public:
  CanvasMapping() = default;
  CanvasMapping(float canvasWidth, float canvasHeight, Size output);

  // Pixels per layout unit; 0 when the output or the canvas is empty.
  float scale() const { return scale_; }
  float canvasHeight() const { return canvasHeight_; }
  // The canvas's own area, inside the bars.
  PixelRect canvasPixels() const;

  PixelRect ToPixels(const Rect& canvasRect) const;
  Vec2 ToPixels(Vec2 canvasPoint) const;
  // A pixel back to layout units; points on the bars land outside the canvas.
  Vec2 ToCanvas(Vec2 pixel) const;

 private:
  float canvasHeight_ = 0.0f;
  float scale_ = 0.0f;
  float offsetX_ = 0.0f;
  float offsetY_ = 0.0f;
};

// The part of a screen of `pixels` that shows the canvas. The game is made for
// portrait phones: a window between 9:21 and 3:4 (width:height) is used whole;
// a wider or taller one shows the largest centred area of the nearest of those
// shapes and leaves bars around it.
Size CanvasScreenArea(Size pixels);

// The canvas is always this many layout units wide.
inline constexpr float kCanvasWidth = 640.0f;

// The canvas height for a screen area (640 units wide, the area's aspect).
float CanvasHeightFor(Size screenArea);

}  // namespace cutline
