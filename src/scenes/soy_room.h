#pragma once

#include "scenes/switch_element_container.h"

namespace cutline {

// Soy's room seen close: the diary, the sink, the poster, the blanket, the
// closet, the cupboard and the sofa, with the cats that move between them.
// The story closes the whole room with HIDE_SOY_ROOM.
class SoyRoom : public SwitchElementContainer {
 public:
  SoyRoom();

  void OnHide(EVENT_TYPE eventType, Object* sender, const EventArg& param);

 protected:
  void Awake() override;
};

}  // namespace cutline
