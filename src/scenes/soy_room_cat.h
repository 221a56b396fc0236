#pragma once

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "engine/behaviour.h"
#include "engine/pointer_handlers.h"
#include "engine/weak_ref.h"

namespace cutline {

class SwitchElement;

// One of Soy's cats, sitting at one place of her room (in front of a
// close-up, or nowhere in particular). It comes once the cat's medicine is
// found. Touching it before the story's turn sends it away after its line
// and brings the cats of the other places back.
class SoyRoomCat : public Behaviour, public PointerClickHandler {
 public:
  // From this cut on a touched cat stays.
  static constexpr int32_t kStayingCut = 110;
  static constexpr int32_t kLeavingItem = 205;
  static constexpr int32_t kStayingItem = 206;

  void OnTouched();
  void OnPointerClick(const PointerEventData&) override { OnTouched(); }

  void OnCatTouched(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnGetDrug(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Its place is still closed (or it has none), so it may come back.
  bool MayReturn() const;

  WeakRef<SwitchElement> switchElement;
  EventListeners listeners_;
};

}  // namespace cutline
