#pragma once

#include <utility>
#include <vector>

#include "engine/weak_ref.h"

namespace cutline {

class HitArea;
class Runtime;

// Keeps which hit areas overlap and reports changes on each fixed step:
// first every overlap that ended, in the order they began, then every new
// one, by the sensor's place in the tree and then the other's. For each,
// the sensor's node hears first. An area that is hidden or destroyed ends
// its overlaps at once.
class OverlapTracker {
 public:
  explicit OverlapTracker(Runtime& runtime) : runtime_(runtime) {}

  void Add(HitArea& area);
  void Remove(HitArea& area);
  void Step();
  bool Overlapping(const HitArea& a, const HitArea& b) const;

 private:
  using Pair = std::pair<WeakRef<HitArea>, WeakRef<HitArea>>;
  void Notify(const Pair& pair, bool begin);

  Runtime& runtime_;
  std::vector<WeakRef<HitArea>> areas_;
  std::vector<Pair> overlaps_;
};

}  // namespace cutline
