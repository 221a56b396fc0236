#pragma once

#include "scenes/switch_element.h"

namespace cutline {

class ItemAvatar;
class SoyRoomCat;

// The closet in Soy's room: it will not open while a cat sits in front of
// it; open, it shows the medicine on its shelf.
class SoyRoomCloset : public SwitchElement {
 public:
  void Set(int32_t state) override;
  void OnEvent() override;

  void Deserialize(LayoutReader& reader) override;

 private:
  WeakRef<SoyRoomCat> cat;
  WeakRef<ItemAvatar> drug;
};

}  // namespace cutline
