#pragma once

#include <string>

#include "scenes/switch_element.h"

namespace cutline {

class Image;

// The flower pot by the entrance: it rocks from side to side with each
// touch, and the fifth touch breaks it and shows the key hidden inside. At
// the cut where the story finds it broken it lies broken without the key.
class EntranceFlowerPot : public SwitchElement {
 public:
  static constexpr int32_t kBrokenCut = 108;
  static constexpr int32_t kLastWobble = 4;
  static constexpr int32_t kBreakingTouch = 5;

  void Set(int32_t state) override;
  void OnEvent() override;

  int32_t GetCount() const { return count; }

  void Deserialize(LayoutReader& reader) override;

 private:
  void ShowBroken();

  WeakRef<Image> potImage;
  std::string findedSprite;
  WeakRef<Node> keyItem;
  int32_t count = 0;
};

}  // namespace cutline
