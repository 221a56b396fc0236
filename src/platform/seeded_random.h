#pragma once

#include <cstdint>

#include "platform/random.h"

namespace cutline {

// A random source that repeats exactly for a seed, on every machine (its
// own mapping of a 64-bit generator, not the standard library's
// distributions, which differ between libraries).
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(uint64_t seed);

  int Range(int minInclusive, int maxExclusive) override;
  float Range(float minInclusive, float maxInclusive) override;
  uint64_t Next();

 private:
  uint64_t state_;
};

}  // namespace cutline
