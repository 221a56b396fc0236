#pragma once

#include "platform/geometry.h"

namespace cutline {

class Runtime;

// The screen the canvas is shown on, in pixels. The stage's drags are
// measured in screen pixels (the cursor moves 1.1 layout units per pixel),
// while pointer events arrive in layout units: this converts between them.
// Without a screen (a unit test's runtime) a pixel is one layout unit.
class ScreenMetrics {
 public:
  static Vec2 ScreenSize(Runtime& runtime);
  // Screen pixels per layout unit; the canvas keeps the screen's aspect,
  // so one factor serves both axes.
  static float PixelsPerUnit(Runtime& runtime);
};

}  // namespace cutline
