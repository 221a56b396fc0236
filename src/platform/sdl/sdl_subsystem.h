#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace cutline {

// A front-end part that cannot start (no display for the window, no renderer).
// The app reports the message and stops; missing fonts, pictures and sounds
// are never errors of this kind.
class SdlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Keeps SDL subsystems (SDL_INIT_VIDEO, SDL_INIT_AUDIO ...) started while it
// lives; SDL counts the users, so a window and an audio backend can each hold
// one. The last one to go shuts SDL down whole, with the desktop bus
// connection it opened for the window.
class SdlSubsystem {
 public:
  // Throws SdlError naming `what` and SDL's reason.
  SdlSubsystem(std::uint32_t flags, const std::string& what);
  ~SdlSubsystem();
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

 private:
  std::uint32_t flags_;
};

}  // namespace cutline
