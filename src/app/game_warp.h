#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "scenario/author_warp.h"

namespace cutline {

class Runtime;

// The author's start options: past the opening and the title, straight
// into a new game or to a chapter and cut.
//   --new-game            a new game, as the title starts one
//   --warp CHAPTER:CUT    a record at that cut (chapter 1-6 as players count)
//   --warp CHAPTER:@NAME  the cut labelled NAME in the chapter's source
//   --evidence N,N        with --warp: the evidence held
//   --sources DIR         where labels are read (default: the demo case)
struct StartWarp {
  bool newGame = false;
  std::optional<WarpTarget> target;
  std::vector<int32_t> evidences;
  bool evidenceGiven = false;
  std::filesystem::path sources;

  bool active() const { return newGame || target.has_value(); }
};

// The usage lines of the options above.
extern const char* const kWarpUsage;

// When argv[i] is one of the options, reads it (moving i past its value)
// and returns true; `problem` then names what is wrong with it, if anything.
bool ReadWarpOption(int argc, char** argv, int& i, StartWarp& warp, std::string& problem);
// What is wrong with the options taken together, or empty.
std::string CheckWarpOptions(const StartWarp& warp);
// Once the first scene is loaded: lets the session start (one frame through
// `runFrame`), enters the game as asked and runs one more frame, in which
// the game scene loads. False, with the reason on `errors`, when the warp
// is refused; nothing is stored then.
bool ApplyStartWarp(Runtime& runtime, const StartWarp& warp, const std::function<void()>& runFrame,
                    std::ostream& errors);

}  // namespace cutline
