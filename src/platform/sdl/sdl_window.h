#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "platform/input_event.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_subsystem.h"
#include "platform/sdl/sdl_window_config.h"

union SDL_Event;

namespace cutline {

// The game's desktop window: resizable, portrait by default, high-DPI aware.
// It turns SDL's events into the game's input: mouse and touch become pointer
// presses, moves (while pressed) and releases in canvas layout units, keys
// arrive by name, typed text for input fields, focus changes and quit.
// F11 toggles full screen here and never reaches the game.
class SdlWindow final : public EventSource {
 public:
  // Throws SdlError when there is no display or the window cannot be made.
  explicit SdlWindow(const SdlWindowConfig& config);

  bool Poll(InputEvent& event) override;
  // The part of the window that shows the canvas, in pixels (see
  // CanvasScreenArea): the canvas is as high as this aspect asks.
  Size ScreenSize() const override;
  // The whole drawable area in pixels (more than the window's points on a
  // high-DPI screen).
  Size PixelSize() const;

  void ToggleFullscreen();
  bool fullscreen() const;
  const SdlWindowConfig& config() const { return config_; }
  SDL_Window* native() const { return window_.get(); }

 private:
  void Translate(const SDL_Event& event);
  Vec2 WindowPointToCanvas(float x, float y) const;
  Vec2 PixelToCanvas(Vec2 pixel) const;
  void Pointer(PointerInput::Phase phase, Vec2 position, int pointerId);
  // A pointer still down when the window loses focus is let go, so that no
  // drag stays stuck.
  void ReleaseHeldPointers();

  SdlWindowConfig config_;
  SdlSubsystem video_;
  WindowPtr window_;
  std::deque<InputEvent> pending_;
  bool mouseDown_ = false;
  Vec2 lastMouse_;
  // Touch fingers by SDL's id, each with the pointer id it was given (1, 2 ...).
  std::map<std::int64_t, std::pair<int, Vec2>> fingers_;
};

}  // namespace cutline
