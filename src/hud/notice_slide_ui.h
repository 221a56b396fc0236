#pragma once

#include "core/event_listeners.h"
#include "engine/behaviour.h"
#include "engine/routine.h"

namespace cutline {

// The sliding notice that announces a question before the evidence window
// asks for the answer.
class NoticeSlideUI : public Behaviour {
 public:
  static constexpr double kNoticeSeconds = 1.4;

  void OnNoticeSlide(EVENT_TYPE eventType, Object* sender, const EventArg& param);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine AskAfterNotice(EventArg question);

  EventListeners listeners_;
};

}  // namespace cutline
