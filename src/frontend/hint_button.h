#pragma once

#include "core/event_listeners.h"
#include "engine/behaviour.h"

namespace cutline {

// The hint button of the game screen's top bar. The first chapter gives no
// hints: there it stays hidden, whatever the backgrounds ask.
class HintButton : public Behaviour {
 public:
  void OnShowHintButton(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHideHintButton(EVENT_TYPE eventType, Object* sender, const EventArg& param);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  EventListeners listeners_;
};

}  // namespace cutline
