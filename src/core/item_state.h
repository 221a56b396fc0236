#pragma once

#include <cstdint>
#include <vector>

namespace cutline {

// The saved state of one item avatar on a background: which item it shows
// now, whether it is shown, and whether touching it took it away.
struct ItemState {
  ItemState() = default;
  ItemState(int32_t spriteIndex, bool active, bool hided)
      : spriteIndex(spriteIndex), active(active), hided(hided) {}

  int32_t spriteIndex = 0;
  bool active = false;
  bool hided = false;

  // The stored form's members, in order.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("spriteIndex", self.spriteIndex);
    visit("active", self.active);
    visit("hided", self.hided);
  }

  friend bool operator==(const ItemState&, const ItemState&) = default;
};

// The item states of one background, in that background's item order.
struct ItemStateList {
  std::vector<ItemState> stateList;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("stateList", self.stateList);
  }

  friend bool operator==(const ItemStateList&, const ItemStateList&) = default;
};

}  // namespace cutline
