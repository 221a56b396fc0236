#pragma once

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "engine/behaviour.h"

namespace cutline {

// A close-up the story opens by one event and the player leaves by its back
// button (the closet, the paper bag, the testament sheet); the things in it
// are item avatars of the layout. Some also close on HIDE_INTERACTION.
class PropCloseUp : public Behaviour {
 public:
  void OnShow(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHide(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnBackButtonTouched();

 protected:
  PropCloseUp(EVENT_TYPE showEvent, bool hidesOnInteraction)
      : showEvent_(showEvent), hidesOnInteraction_(hidesOnInteraction) {}

  // Listens for its events and hides; subclasses that build something call
  // it after building.
  void Awake() override;
  void OnDestroy() override;

 private:
  EVENT_TYPE showEvent_;
  bool hidesOnInteraction_;
  EventListeners listeners_;
};

}  // namespace cutline
