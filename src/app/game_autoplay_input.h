#pragma once

#include <iosfwd>

#include "app/game_autoplay.h"
#include "platform/headless/scripted_input.h"
#include "platform/input_event.h"

namespace cutline {

class Runtime;

// The windowed form of --autoplay: the window's own input first, then the
// autoplay's presses, a few a second so that a person can watch.
class GameAutoplayInput final : public EventSource {
 public:
  static constexpr double kSpacingSeconds = 0.35;

  GameAutoplayInput(EventSource& window, int presses, std::ostream& errors)
      : window_(window), autoplay_(presses), errors_(errors) {}

  // Call before every frame.
  void Step(Runtime& runtime);
  bool Poll(InputEvent& event) override { return window_.Poll(event) || queue_.Poll(event); }
  Size ScreenSize() const override { return window_.ScreenSize(); }

 private:
  EventSource& window_;
  ScriptedInput queue_;
  GameAutoplay autoplay_;
  std::ostream& errors_;
  bool told_ = false;
};

}  // namespace cutline
