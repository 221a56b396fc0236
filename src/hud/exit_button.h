#pragma once

#include "core/event_listeners.h"
#include "engine/behaviour.h"

namespace cutline {

// The button that leaves a close-up view for the cut stored as the return
// point: at once onto the house map or in the side chapter, otherwise
// through the move popup's confirmation. At a few early story spots it
// refuses with a notice saying why. It shows only while the current
// background allows leaving and no line is on screen.
class ExitButton : public Behaviour {
 public:
  // The cut whose background is the house map.
  static constexpr const char* kMapBackground = "7";

  void OnClick();
  void OnSetExitButton(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnShowExitButton(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHideExitButton(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnSetReturn(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  bool IsActivable() const { return isActivable; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Dispatch(EVENT_TYPE eventType, const EventArg& param = EventArg());
  void ReturnAtOnce(int returnIndex);

  bool isActivable = false;
  EventListeners listeners_;
};

}  // namespace cutline
