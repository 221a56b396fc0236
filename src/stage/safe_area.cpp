/*
 * SafeAreaRect asks for the screen size every frame and hands it through the whole-window overload
 * to the general one, so a resized window is followed without any event.
 */
#include "stage/safe_area.h"

#include "engine/rect_transform.h"
#include "engine/runtime.h"
#include "stage/screen_metrics.h"

namespace cutline {

void SafeArea::ApplySafeAreaPosition(RectTransform& rt, const Rect& safeArea, float screenHeight) {
  // Without a height the divisions below would give infinite or NaN anchors; the old ones stay
  // instead.
  if (screenHeight <= 0.0f) return;
  rt.anchorMin.y = safeArea.y / screenHeight;
  rt.anchorMax.y = (safeArea.y + safeArea.height) / screenHeight;
}

void SafeArea::ApplySafeAreaPosition(RectTransform& rt, Vec2 screen) {
  ApplySafeAreaPosition(rt, Rect{0.0f, 0.0f, screen.x, screen.y}, screen.y);
}

void SafeAreaRect::Update() {
  SafeArea::ApplySafeAreaPosition(node().rectTransform(), ScreenMetrics::ScreenSize(runtime()));
}

}  // namespace cutline
