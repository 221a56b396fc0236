#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace cutline {

// A clock that moves only when told: exactly one frame (1/60 s) per step,
// as fast as the machine runs. Waiting never sleeps.
class VirtualClock final : public Clock {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  double Now() const override { return static_cast<double>(frames_) * kFrame; }
  void WaitUntil(double /*seconds*/) override {}
  void Step() { ++frames_; }
  uint64_t frames() const { return frames_; }

 private:
  uint64_t frames_ = 0;
};

}  // namespace cutline
