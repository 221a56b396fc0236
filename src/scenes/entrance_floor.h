#pragma once

#include "scenes/switch_element.h"

namespace cutline {

class ItemAvatar;

// The entrance floor: lifting the board shows what lies under it and tells
// the story at once.
class EntranceFloor : public SwitchElement {
 public:
  static constexpr int32_t kUnderFloorItem = 185;

  void Set(int32_t state) override;

  void Deserialize(LayoutReader& reader) override;

 private:
  WeakRef<ItemAvatar> hided;
};

}  // namespace cutline
