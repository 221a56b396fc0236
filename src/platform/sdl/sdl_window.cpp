/*
 * Opens the game's SDL window and turns SDL's event stream into the game's own input events. Poll
 * feeds SDL events through Translate into the queue pending_ and hands out one entry per call,
 * because one SDL event may yield no input, one or several. Mouse and finger positions are first
 * brought to drawable pixels and then mapped to canvas units. mouseDown_, lastMouse_ and fingers_
 * remember what is held down, which pairs moves and releases with an earlier press, also when
 * focus is lost in between.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/canvas_mapping.h"

namespace cutline {

namespace {

// Keeps the window inside the desktop's usable area, keeping its shape (a
// 960-point-high window on a smaller screen).
Size FitToDisplay(Size wanted) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return wanted;
  // The cap of 1 means a window is shrunk but not enlarged. For 540x960 on a usable 1280x720 the
  // ratios are about 2.37 and 0.75, so shrink is 0.75 and the result 405x720.
  float shrink = std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(wanted.width),
                           static_cast<float>(usable.h) / static_cast<float>(wanted.height)});
  // The casts round down, so an edge does not outgrow the usable area by rounding. The lower limit
  // wins over the shape when an edge would fall below it.
  return Size{
      std::max(kMinWindowEdge, static_cast<int>(static_cast<float>(wanted.width) * shrink)),
      std::max(kMinWindowEdge, static_cast<int>(static_cast<float>(wanted.height) * shrink))};
}

}  // namespace

// video_ is declared before window_, so SDL is initialised before SDL_CreateWindow runs and the
// window is destroyed before the subsystem is let go. Keep that member order.
SdlWindow::SdlWindow(const SdlWindowConfig& config)
    : config_(config), video_(SDL_INIT_VIDEO | SDL_INIT_EVENTS, "the window (video)") {
  // Touches arrive as finger events only; SDL's synthetic mouse copies of
  // them would press everything twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  Size size = FitToDisplay(config_.size);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, size.width, size.height, flags));
  if (!window_) throw SdlError(std::string("cannot open the game window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_.get(), kMinWindowEdge, kMinWindowEdge);
  // SDL_TEXTINPUT events come only while text input is on, and Translate relies on them for typed
  // text.
  SDL_StartTextInput();
}

Size SdlWindow::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
  return Size{width, height};
}

Size SdlWindow::ScreenSize() const {
  return CanvasScreenArea(PixelSize());
}

bool SdlWindow::fullscreen() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::ToggleFullscreen() {
  SDL_SetWindowFullscreen(window_.get(), fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Reads from SDL only while the queue is empty, so the inputs made from one SDL event go out in
// order before the next event is read. On false, `event` is left untouched.
bool SdlWindow::Poll(InputEvent& event) {
  SDL_Event sdlEvent;
  while (pending_.empty() && SDL_PollEvent(&sdlEvent)) Translate(sdlEvent);
  if (pending_.empty()) return false;
  event = std::move(pending_.front());
  pending_.pop_front();
  return true;
}

Vec2 SdlWindow::PixelToCanvas(Vec2 pixel) const {
  Size screen = ScreenSize();
  CanvasMapping mapping(kCanvasWidth, CanvasHeightFor(screen), PixelSize());
  return mapping.ToCanvas(pixel);
}

Vec2 SdlWindow::WindowPointToCanvas(float x, float y) const {
  int pointsWide = 0;
  int pointsHigh = 0;
  SDL_GetWindowSize(window_.get(), &pointsWide, &pointsHigh);
  Size pixels = PixelSize();
  // Mouse events come in window points, the canvas mapping wants pixels. With 540 points over 1080
  // pixels the ratio is 2, so x = 100 becomes pixel 200. A zero window size falls back to 1
  // instead of dividing by zero.
  float ratioX =
      pointsWide > 0 ? static_cast<float>(pixels.width) / static_cast<float>(pointsWide) : 1.0f;
  float ratioY =
      pointsHigh > 0 ? static_cast<float>(pixels.height) / static_cast<float>(pointsHigh) : 1.0f;
  return PixelToCanvas(Vec2{x * ratioX, y * ratioY});
}

void SdlWindow::Pointer(PointerInput::Phase phase, Vec2 position, int pointerId) {
  pending_.push_back(PointerInput{phase, position, pointerId});
}

// Uses the last known positions, as losing focus brings none of its own. Clearing the held state
// makes Translate ignore later moves and releases of the same pointers, so each press is not
// released twice.
void SdlWindow::ReleaseHeldPointers() {
  if (mouseDown_) Pointer(PointerInput::Phase::Release, lastMouse_, 0);
  mouseDown_ = false;
  for (const auto& [finger, pointer] : fingers_) {
    Pointer(PointerInput::Phase::Release, pointer.second, pointer.first);
  }
  fingers_.clear();
}

void SdlWindow::Translate(const SDL_Event& event) {
  using Phase = PointerInput::Phase;
  switch (event.type) {
    case SDL_QUIT:
      pending_.push_back(QuitInput{});
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The releases are queued before the focus change, so the game sees its pointers end
        // first.
        ReleaseHeldPointers();
        pending_.push_back(FocusInput{false});
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        pending_.push_back(FocusInput{true});
      }
      break;
    case SDL_KEYDOWN: {
      SDL_Keycode key = event.key.keysym.sym;
      if (key == SDLK_F11) {
        // Repeats are swallowed too; otherwise holding F11 would flip the mode back and forth.
        if (!event.key.repeat) ToggleFullscreen();
        break;
      }
      // Holding a key must not race through the story; only text editing
      // repeats.
      if (event.key.repeat && key != SDLK_BACKSPACE) break;
      // The keypad's Enter does what Return does.
      std::string name = key == SDLK_KP_ENTER ? "Return" : SDL_GetKeyName(key);
      if (!name.empty()) pending_.push_back(KeyInput{std::move(name)});
      break;
    }
    case SDL_TEXTINPUT:
      pending_.push_back(TextInput{event.text.text});
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      lastMouse_ = WindowPointToCanvas(static_cast<float>(event.button.x),
                                       static_cast<float>(event.button.y));
      Pointer(Phase::Press, lastMouse_, 0);
      break;
    case SDL_MOUSEMOTION:
      // Motion without the left button held is dropped, so the game gets no hover moves.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      lastMouse_ = WindowPointToCanvas(static_cast<float>(event.motion.x),
                                       static_cast<float>(event.motion.y));
      Pointer(Phase::Move, lastMouse_, 0);
      break;
    case SDL_MOUSEBUTTONUP:
      // A release without a known press is ignored, for instance after ReleaseHeldPointers has
      // already sent it.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          !mouseDown_) {
        break;
      }
      mouseDown_ = false;
      lastMouse_ = WindowPointToCanvas(static_cast<float>(event.button.x),
                                       static_cast<float>(event.button.y));
      Pointer(Phase::Release, lastMouse_, 0);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window.
      Size pixels = PixelSize();
      Vec2 position = PixelToCanvas(Vec2{event.tfinger.x * static_cast<float>(pixels.width),
                                         event.tfinger.y * static_cast<float>(pixels.height)});
      auto finger = fingers_.find(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) {
        if (finger != fingers_.end()) break;
        // The new id is one above the highest held, so it differs from every held finger and from
        // the mouse's 0. With 1 and 2 down and 1 lifted, the next finger gets 3; once none is
        // held, numbering starts at 1 again.
        int id = 1;
        for (const auto& held : fingers_) id = std::max(id, held.second.first + 1);
        fingers_[event.tfinger.fingerId] = {id, position};
        Pointer(Phase::Press, position, id);
      } else if (finger != fingers_.end()) {
        // Kept up to date so that ReleaseHeldPointers can release the finger where it last was.
        finger->second.second = position;
        bool up = event.type == SDL_FINGERUP;
        Pointer(up ? Phase::Release : Phase::Move, position, finger->second.first);
        if (up) fingers_.erase(finger);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace cutline
