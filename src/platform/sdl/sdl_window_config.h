#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace cutline {

// What the game's command line and settings decide about the desktop window.
struct SdlWindowConfig {
  Size size{540, 960};      // --window WxH, in window points (pixels on a high-DPI
                            // screen may be more)
  bool fullscreen = false;  // --fullscreen; F11 toggles it while playing
  // Skips the accelerated renderer (and the slow OpenGL probe of the window
  // framebuffer) and draws on the CPU.
  bool forceSoftwareRenderer = false;
  bool vsync = true;
  std::string title = "cutline";  // from the resource folder's settings
};

// The smallest and largest window edge that --window accepts.
inline constexpr int kMinWindowEdge = 64;
inline constexpr int kMaxWindowEdge = 16384;

// "540x960" as a size; nothing for any other text (a missing or extra part,
// signs, spaces, or an edge outside kMinWindowEdge..kMaxWindowEdge).
std::optional<Size> ParseWindowSize(std::string_view text);

}  // namespace cutline
