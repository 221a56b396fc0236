#pragma once

#include <vector>

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "engine/behaviour.h"

namespace cutline {

class Prefab;

// The host of the story's visual effects: CREATE_EFFECT with an
// Effect::Name makes a copy of that effect's template under it.
class EffectUI : public Behaviour {
 public:
  void OnCreateEffect(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<const Prefab*> effectTemplateList;
  EventListeners listeners_;
};

}  // namespace cutline
