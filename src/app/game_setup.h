#pragma once

#include <filesystem>
#include <string>

#include "app/game_warp.h"
#include "core/settings.h"
#include "platform/sdl/sdl_window_config.h"

namespace cutline {

class HeadlessDriver;
class Runtime;

// What the command line decided.
struct GameOptions {
  bool headless = false;
  std::filesystem::path resources = CUTLINE_DEFAULT_RESOURCES;
  std::filesystem::path dataDir;  // empty: the desktop's data folder
  std::string language;           // empty: the device's
  std::filesystem::path script;
  std::string firstScene = "First";
  int autoplay = 0;           // --autoplay N: presses to play on by itself
  StartWarp warp;             // --new-game, --warp, --evidence, --sources
  SettingOverrides settings;  // --setting NAME=VALUE, over settings.json and CUTLINE_*
  SdlWindowConfig window;     // --window WxH, --fullscreen, --software
};

// Registers every library's components and script commands with a new
// runtime: the one list the app keeps of what the game is made of.
void RegisterGameLibraries(Runtime& runtime, HeadlessDriver* driver);
// Runs headless; the process exit code.
int RunHeadless(const GameOptions& options);
// Runs in a window; the process exit code.
int RunWindow(const GameOptions& options);
// "cutline 0.1.0" and one line per linked library.
std::string VersionText();

}  // namespace cutline
