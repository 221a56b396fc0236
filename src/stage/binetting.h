#pragma once

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "engine/behaviour.h"

namespace cutline {

// The vignette around the stage while the story shows a memory in grey:
// hidden from the moment it is made, shown from GRAYSCALE to GRAYSCALE_OFF.
class Binetting : public Behaviour {
 public:
  void OnGrayScale(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnGrayScaleOff(EVENT_TYPE eventType, Object* sender, const EventArg& param);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Listen();
  EventListeners listeners_;
};

}  // namespace cutline
