/*
 * Pairs the starting of SDL subsystems with their stopping.
 */
#include "platform/sdl/sdl_subsystem.h"

#include <SDL2/SDL.h>

namespace cutline {

SdlSubsystem::SdlSubsystem(std::uint32_t flags, const std::string& what) : flags_(flags) {
  if (SDL_InitSubSystem(flags) != 0) {
    // Throwing here skips the destructor, so a failed start is not followed by a quit.
    throw SdlError("cannot start " + what + ": " + SDL_GetError());
  }
}

SdlSubsystem::~SdlSubsystem() {
  SDL_QuitSubSystem(flags_);
}

}  // namespace cutline
