#pragma once

namespace cutline {

// Real (wall) time, for frame pacing and timeouts only. Game time is the
// frame loop's own and pauses with it; the headless clock advances exactly
// one frame per step.
class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since an arbitrary start, monotonic.
  virtual double Now() const = 0;
  // Waits until Now() reaches `seconds` (returns at once when it has).
  virtual void WaitUntil(double seconds) = 0;
};

}  // namespace cutline
