#pragma once

#include <vector>

#include "core/event_listeners.h"
#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class Choice;

// The choice list of the game screen: two or three buttons, each labelled
// with the text of a cut of the chapter, opened by the tap of a cut with a
// choice. Layout A holds three buttons that jump to their label's cut,
// layout B two that jump just past it.
class SelectUI : public Behaviour {
 public:
  void OnShowSelect(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHideSelect(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  const std::vector<Choice*>& choiceListA() const { return choiceListA_; }
  const std::vector<Choice*>& choiceListB() const { return choiceListB_; }

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  WeakRef<Node> choicesA;
  WeakRef<Node> choicesB;
  std::vector<Choice*> choiceListA_;
  std::vector<Choice*> choiceListB_;
  EventListeners listeners_;
};

}  // namespace cutline
