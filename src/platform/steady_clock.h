#pragma once

#include <chrono>

#include "platform/clock.h"

namespace cutline {

// The machine's monotonic clock, for pacing the desktop game's frames.
class SteadyClock final : public Clock {
 public:
  SteadyClock();
  double Now() const override;
  void WaitUntil(double seconds) override;

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace cutline
