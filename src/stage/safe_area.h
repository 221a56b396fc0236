#pragma once

#include "engine/behaviour.h"
#include "platform/geometry.h"

namespace cutline {

struct RectTransform;

// Keeps a screen region vertically inside the device's safe area (clear of
// a notch or a home indicator).
class SafeArea {
 public:
  // Sets the bottom and top anchors of `rt` to the safe area's bottom and
  // top edges (screen pixels, y up) as fractions of the screen height; the
  // left and right anchors stay.
  static void ApplySafeAreaPosition(RectTransform& rt, const Rect& safeArea, float screenHeight);
  // The same for the screen the game is shown on. Desktop windows have no
  // notch: their safe area is the whole window.
  static void ApplySafeAreaPosition(RectTransform& rt, Vec2 screen);
};

// A component that fits its own rectangle into the safe area every frame.
class SafeAreaRect : public Behaviour {
 protected:
  void Update() override;
};

}  // namespace cutline
