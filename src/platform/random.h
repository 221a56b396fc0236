#pragma once

namespace cutline {

// Random numbers for the game's small shakes and scatters. A headless run
// with a fixed seed repeats exactly.
class Random {
 public:
  virtual ~Random() = default;

  // A uniform integer in [minInclusive, maxExclusive).
  virtual int Range(int minInclusive, int maxExclusive) = 0;
  // A uniform float in [minInclusive, maxInclusive].
  virtual float Range(float minInclusive, float maxInclusive) = 0;
};

}  // namespace cutline
