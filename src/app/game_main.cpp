// cutline: the game. Plays a resource folder in a window, or headless for
// tests and automation.

#include <iostream>
#include <string>
#include <string_view>

#include "app/game_setup.h"
#include "core/number_text.h"
#include "engine/headless_driver.h"

namespace {

constexpr std::string_view kUsage =
    "usage: cutline [options]\n"
    "  --resources DIR   the resource folder to play (default: the demo case)\n"
    "  --data-dir DIR    where the saved game lives (default: the desktop's data folder)\n"
    "  --lang CODE       kr, jp, us, cn or tw instead of the device language\n"
    "  --headless        run without a window\n"
    "  --script FILE     with --headless: the commands to run, one a line\n"
    "  --scene NAME      start with another scene than the first one\n"
    "  --autoplay N      play on by itself through N presses (the first choice every time)\n"
    "  --setting N=V     override a setting of settings.json (also CUTLINE_<N>=V)\n"
    "  --window WxH      the window's size in points (default 540x960)\n"
    "  --fullscreen      start in full screen (F11 toggles it)\n"
    "  --software        draw without the graphics card\n"
    "  --version         print the versions of cutline and its libraries\n"
    "  --help            show this text\n";

// Bad arguments end with code 2 and the text on standard error, whereas --help prints the same
// text to standard output and returns 0.
int Usage(const std::string& problem) {
  std::cerr << "cutline: " << problem << "\n" << kUsage << cutline::kWarpUsage;
  return 2;
}

}  // namespace

// Reads the arguments left to right into one GameOptions and stops at the first bad one, before
// the game is started. Rules that involve two options wait until the loop is done, and then
// options.headless decides which form runs.
int main(int argc, char** argv) {
  cutline::GameOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    // Takes the next argument as the option's value and moves i past it, so the loop does not read
    // it as an option. At the end of the list it returns false and leaves i and `out` alone; an
    // empty value is taken but also returns false.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return !out.empty();
    };
    std::string text;
    if (argument == "--version") {
      std::cout << cutline::VersionText();
      return 0;
    } else if (argument == "--help") {
      std::cout << kUsage << cutline::kWarpUsage;
      return 0;
    } else if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--resources" || argument == "--data-dir" || argument == "--script") {
      // The conditional picks the path field itself, not a copy, and the assignment then writes to
      // it.
      if (!value(text)) return Usage(std::string(argument) + " needs a path");
      (argument == "--resources"  ? options.resources
       : argument == "--data-dir" ? options.dataDir
                                  : options.script) = text;
    } else if (argument == "--lang") {
      if (!value(text) || cutline::LocaleOfLanguage(text).empty()) {
        return Usage("--lang takes kr, jp, us, cn or tw, not '" + text + "'");
      }
      options.language = text;
    } else if (argument == "--setting") {
      size_t equals = std::string::npos;
      // Splits at the first equals sign: A=b=c sets A to b=c, and A= sets an empty value, while =b
      // has no name and is refused.
      if (!value(text) || (equals = text.find('=')) == std::string::npos || equals == 0) {
        return Usage("--setting takes NAME=VALUE, not '" + text + "'");
      }
      options.settings.emplace_back(text.substr(0, equals), text.substr(equals + 1));
    } else if (argument == "--window") {
      auto size = value(text) ? cutline::ParseWindowSize(text) : std::nullopt;
      if (!size) return Usage("--window takes WIDTHxHEIGHT such as 540x960, not '" + text + "'");
      options.window.size = *size;
    } else if (argument == "--fullscreen") {
      options.window.fullscreen = true;
    } else if (argument == "--software") {
      options.window.forceSoftwareRenderer = true;
    } else if (argument == "--autoplay") {
      auto presses = value(text) ? cutline::ParseInt32(text) : std::nullopt;
      // Zero is refused because options.autoplay uses 0 for no autoplay.
      if (!presses || *presses <= 0)
        return Usage("--autoplay takes a number of presses above 0, not '" + text + "'");
      options.autoplay = *presses;
    } else if (argument == "--scene") {
      if (!value(options.firstScene)) return Usage("--scene needs a scene name");
    } else if (std::string problem; cutline::ReadWarpOption(argc, argv, i, options.warp, problem)) {
      // A true return only says that the argument was one of the warp options; its value may still
      // be bad, which `problem` tells.
      if (!problem.empty()) return Usage(problem);
    } else {
      return Usage("unknown argument '" + std::string(argument) + "'");
    }
  }
  // Checked after the loop so that the order on the command line does not matter: --evidence may
  // stand before --warp.
  if (std::string problem = cutline::CheckWarpOptions(options.warp); !problem.empty()) {
    return Usage(problem);
  }
  if (!options.script.empty() && !options.headless) return Usage("--script needs --headless");
  return options.headless ? cutline::RunHeadless(options) : cutline::RunWindow(options);
}
