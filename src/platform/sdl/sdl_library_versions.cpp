/*
 * Lists SDL and its image, font and mixer libraries as text lines that set the version loaded at
 * run time beside the one compiled against, so a mismatch shows.
 */
#include "platform/sdl/sdl_library_versions.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

namespace cutline {

namespace {

std::string Text(const SDL_version& version) {
  return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
         std::to_string(version.patch);
}

std::string Line(const char* library, const SDL_version& linked, const SDL_version& compiled) {
  return std::string(library) + " " + Text(linked) + " (built with " + Text(compiled) + ")";
}

}  // namespace

std::vector<std::string> SdlLibraryVersions() {
  SDL_version sdlLinked{};
  // SDL fills in a struct the caller owns, while the three add-on libraries return pointers to
  // their own version data, which are dereferenced below.
  SDL_GetVersion(&sdlLinked);
  SDL_version sdlCompiled{};
  SDL_VERSION(&sdlCompiled);
  SDL_version imageCompiled{};
  SDL_IMAGE_VERSION(&imageCompiled);
  SDL_version ttfCompiled{};
  SDL_TTF_VERSION(&ttfCompiled);
  SDL_version mixerCompiled{};
  SDL_MIXER_VERSION(&mixerCompiled);
  return {
      Line("SDL", sdlLinked, sdlCompiled),
      Line("SDL_image", *IMG_Linked_Version(), imageCompiled),
      Line("SDL_ttf", *TTF_Linked_Version(), ttfCompiled),
      Line("SDL_mixer", *Mix_Linked_Version(), mixerCompiled),
  };
}

}  // namespace cutline
