#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace cutline {

// Draw calls of one frame, in canvas layout units (see geometry.h). The
// runtime walks the visible node tree and issues these in back-to-front
// order; the backend maps the canvas onto its pixels (scaled, letterboxed).
struct PictureDraw {
  std::string_view picture;      // resource name, e.g. "bg/livingroom"
  Rect destination;              // where the picture lands on the canvas
  Rect source{0, 0, 1, 1};       // part of the picture, normalised 0-1, y up
  Color tint;                    // colour and alpha modulation
  bool greyscale = false;        // drawn through a grey copy of the picture
  float rotationDegrees = 0.0f;  // counter-clockwise, about the destination's centre
};

struct TextDraw {
  std::string_view text;   // one run of a single colour, UTF-8, no tags
  Vec2 baseline;           // left end of the run's baseline
  float fontSize = 20.0f;  // layout units
  Color color;
};

// A picture the game paints while it runs (the sheet the player draws on):
// 4 bytes a pixel (r, g, b, a), rows from the bottom up. `id` names the
// picture for the whole run and `revision` changes whenever its pixels do,
// so a backend may keep its copy of the pixels until then.
struct PaintedDraw {
  const std::uint8_t* pixels = nullptr;
  Size size;
  std::uint64_t id = 0;
  std::uint64_t revision = 0;
  Rect destination;
  Color tint;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Starts a frame for a canvas of the given size (width is always 640).
  virtual void BeginFrame(float canvasWidth, float canvasHeight) = 0;
  virtual void DrawPicture(const PictureDraw& draw) = 0;
  virtual void DrawRect(const Rect& rect, const Color& color) = 0;
  virtual void DrawText(const TextDraw& draw) = 0;
  // A backend that cannot show painted pictures leaves them out.
  virtual void DrawPainted(const PaintedDraw& draw) { (void)draw; }
  // Clips every later draw to the intersection of the pushed rectangles.
  virtual void PushClip(const Rect& rect) = 0;
  virtual void PopClip() = 0;
  virtual void EndFrame() = 0;
};

}  // namespace cutline
