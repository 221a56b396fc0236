#pragma once

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "engine/behaviour.h"

namespace cutline {

// An overlay over the stage, such as the darkness of a house without power:
// hidden from the start, shown and hidden again by the story's "Effect"
// commands.
class BackgroundTint : public Behaviour {
 public:
  void OnShow(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHide(EVENT_TYPE eventType, Object* sender, const EventArg& param);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Listen();
  EventListeners listeners_;
};

}  // namespace cutline
