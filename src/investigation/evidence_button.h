#pragma once

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "engine/behaviour.h"

namespace cutline {

// The evidence button in the top bar's row: it opens the collection. The
// first chapter has no evidence, so there it stays hidden.
class EvidenceButton : public Behaviour {
 public:
  void OnShowEvidenceButton(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  // Bound to the button's click.
  void OnClick();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  EventListeners listeners_;
};

}  // namespace cutline
