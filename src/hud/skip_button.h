#pragma once

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "engine/behaviour.h"

namespace cutline {

// The small button shown over an item description the player has read
// before: touching it skips the description's remaining pages.
class SkipButton : public Behaviour {
 public:
  void OnShow(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHide(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  // Bound to the button's click.
  void OnTouched();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  EventListeners listeners_;
};

}  // namespace cutline
