#pragma once

#include <string>
#include <variant>

#include "platform/geometry.h"

namespace cutline {

// What a backend reports between frames. Positions are canvas layout units
// (640 wide, y up), already undone from the window's scaling and letterbox.
struct PointerInput {
  enum class Phase { Press, Move, Release };
  Phase phase = Phase::Press;
  Vec2 position;
  int pointerId = 0;  // 0 for the mouse, the finger's id for touch
};

// Keys by name: "Space", "Return", "Escape", "F11", "F12", "Backspace", "A" ...
struct KeyInput {
  std::string key;
};

// Text typed into the focused input field, UTF-8.
struct TextInput {
  std::string text;
};

// The app lost or regained the foreground (the pause and resume of a phone).
struct FocusInput {
  bool focused = true;
};

struct QuitInput {};

using InputEvent = std::variant<PointerInput, KeyInput, TextInput, FocusInput, QuitInput>;

// A window, or a script standing in for one: the source of input and the
// size of the screen the canvas is shown on.
class EventSource {
 public:
  virtual ~EventSource() = default;

  // Takes the next pending event; false when none is left for this frame.
  virtual bool Poll(InputEvent& event) = 0;
  // The screen size in pixels; the canvas is 640 units wide and as high as
  // this aspect asks.
  virtual Size ScreenSize() const = 0;
};

}  // namespace cutline
