#pragma once

#include <string>
#include <vector>

namespace cutline {

// One line per SDL library the game uses, with the version it runs on and
// the one it was built with, for `cutline --version`:
//   "SDL 2.26.5 (built with 2.26.5)", "SDL_image 2.6.3 (built with 2.6.3)" ...
std::vector<std::string> SdlLibraryVersions();

}  // namespace cutline
