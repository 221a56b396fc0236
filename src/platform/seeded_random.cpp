#include "platform/seeded_random.h"

namespace cutline {

SeededRandom::SeededRandom(uint64_t seed) : state_(seed) {}

uint64_t SeededRandom::Next() {
  // splitmix64: small, fast and well mixed for every seed, 0 included.
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

int SeededRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift keeps the bias below 2^-32 for any span of int.
  uint64_t pick = ((Next() >> 32) * span) >> 32;
  return static_cast<int>(minInclusive + static_cast<int64_t>(pick));
}

float SeededRandom::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  double unit = static_cast<double>(Next() >> 40) / static_cast<double>((1ULL << 24) - 1);
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

}  // namespace cutline
