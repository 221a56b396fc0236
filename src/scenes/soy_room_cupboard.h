#pragma once

#include "scenes/switch_element.h"

namespace cutline {

class ItemAvatar;

// The cupboard in Soy's room: the tin inside it means something else once
// the cat's medicine has been found.
class SoyRoomCupboard : public SwitchElement {
 public:
  static constexpr int32_t kCanAfterDrugItem = 204;

  void OnGetEvidence(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ChangeCan();

  WeakRef<ItemAvatar> canItem;
  // Listens only until the medicine turns up.
  EventListeners evidenceListener_;
};

}  // namespace cutline
