#pragma once

#include <deque>

#include "platform/input_event.h"

namespace cutline {

// Input a script feeds in: events queued for a frame are handed out in
// that frame's input phase, in order.
class ScriptedInput final : public EventSource {
 public:
  explicit ScriptedInput(Size screen = {540, 960}) : screen_(screen) {}

  void Push(InputEvent event) { pending_.push_back(std::move(event)); }
  bool Poll(InputEvent& event) override;
  Size ScreenSize() const override { return screen_; }
  void SetScreenSize(Size screen) { screen_ = screen; }
  bool empty() const { return pending_.empty(); }

 private:
  std::deque<InputEvent> pending_;
  Size screen_;
};

}  // namespace cutline
