#pragma once

#include <vector>

#include "core/event_arg.h"
#include "core/event_listeners.h"
#include "engine/behaviour.h"
#include "engine/pointer_handlers.h"

namespace cutline {

// The touch surface that moves the story on: a press while a line is still
// typing completes it; the next press runs what the current cut enrolled
// (as a rule: go to the next cut). Space and Enter press it too.
class NextButton : public Behaviour, public PointerDownHandler {
 public:
  // The actions enrolled for the current cut, in the order of enrolment;
  // shared by every next button.
  static std::vector<Action> OnTouchAction;

  // What a press does.
  void OnTouched();
  void OnEnrollTouchEvent(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnClearTouchEvent(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnFinishTextBox(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  void OnPointerDown(const PointerEventData& event) override;

  bool skipAble() const { return skipAble_; }
  bool touchAble() const { return touchAble_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool skipAble_ = false;
  bool touchAble_ = true;
  Action SkipAction;
  EventListeners listeners_;
};

}  // namespace cutline
