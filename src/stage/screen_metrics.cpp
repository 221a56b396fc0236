/*
 * Asks the event source for the window size on each call, so nothing goes stale after a resize,
 * and derives the pixel factor from it.
 */
#include "stage/screen_metrics.h"

#include "engine/runtime.h"
#include "platform/input_event.h"

namespace cutline {

Vec2 ScreenMetrics::ScreenSize(Runtime& runtime) {
  if (EventSource* screen = runtime.services().events) {
    Size size = screen->ScreenSize();
    if (size.width > 0 && size.height > 0) {
      return {static_cast<float>(size.width), static_cast<float>(size.height)};
    }
  }
  // Also reached when the window reports a zero width or height; PixelsPerUnit then comes out as
  // 1.
  return runtime.canvasSize();
}

float ScreenMetrics::PixelsPerUnit(Runtime& runtime) {
  // A 1920 pixel wide screen over a 1280 unit wide canvas gives 1.5.
  return ScreenSize(runtime).x / runtime.canvasSize().x;
}

}  // namespace cutline
