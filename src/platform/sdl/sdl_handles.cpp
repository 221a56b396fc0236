/*
 * Routes each SDL handle type to its matching destroy or free call; std::unique_ptr does not call
 * these for a null handle.
 */
#include "platform/sdl/sdl_handles.h"

#include <SDL2/SDL.h>

namespace cutline {

void SdlDeleter::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
}
void SdlDeleter::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}
void SdlDeleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}
void SdlDeleter::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}

}  // namespace cutline
