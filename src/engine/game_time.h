#pragma once

#include <cstdint>

namespace cutline {

// The frame loop's clock. Game time advances only while the loop runs (it
// pauses when the app loses the foreground); every wait, tween and animator
// counts it.
struct GameTime {
  static constexpr double kFixedStep = 0.02;

  double time = 0.0;            // seconds of game time at this frame
  double deltaTime = 0.0;       // seconds since the previous frame
  double fixedTime = 0.0;       // game time of the last fixed step
  uint64_t frameCount = 0;      // frames run so far
  uint64_t fixedStepCount = 0;  // fixed steps run so far
};

}  // namespace cutline
