#pragma once

#include <utility>
#include <vector>

#include "core/event_listeners.h"
#include "engine/node.h"
#include "platform/random.h"
#include "screen_world.h"

namespace cutline::testing {

// Random numbers that always give the lowest value, and remember the ranges
// asked for.
class LowestRandom final : public Random {
 public:
  int Range(int minInclusive, int maxExclusive) override {
    asked.emplace_back(minInclusive, maxExclusive);
    return minInclusive;
  }
  float Range(float minInclusive, float) override { return minInclusive; }

  std::vector<std::pair<int, int>> asked;
};

// A started game session for screens (see ScreenWorld) over a chapter of
// quiet cuts and every item the door locks and containers hand over, with
// the lock and container components registered.
class LockWorld : public ScreenWorld {
 public:
  LockWorld();

  LowestRandom random;
};

// What the game scene's interaction host does for the four-digit lock: show
// it on SHOW_DOOR_LOCK and hide it on HIDE_DOOR_LOCK.
class DoorLockHost {
 public:
  explicit DoorLockHost(Node& lock);

  void OnShow(EVENT_TYPE, Object*, const EventArg&) { lock_.SetActive(true); }
  void OnHide(EVENT_TYPE, Object*, const EventArg&) { lock_.SetActive(false); }

 private:
  Node& lock_;
  EventListeners listeners_;
};

}  // namespace cutline::testing
