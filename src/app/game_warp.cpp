/*
 * Handles the start options that skip the opening and the title. ReadWarpOption fills a StartWarp
 * from one argument at a time, CheckWarpOptions then looks at the combination, and ApplyStartWarp
 * carries it out once the first scene is loaded. A WarpError from parsing a value or from entering
 * the game becomes text for the user.
 */
#include "app/game_warp.h"

#include <ostream>
#include <string_view>

#include "platform/directory_resource_folder.h"

namespace cutline {

const char* const kWarpUsage =
    "  --new-game        start a new game at once (no opening, no title)\n"
    "  --warp CH:CUT     start at cut CUT of chapter CH (1-6); CH:@NAME for a labelled cut\n"
    "  --evidence N,N    with --warp: hold these pieces of evidence\n"
    "  --sources DIR     with --warp CH:@NAME: the case's sources (default: the demo case)\n";

bool ReadWarpOption(int argc, char** argv, int& i, StartWarp& warp, std::string& problem) {
  const std::string_view option = argv[i];
  if (option == "--new-game") {
    warp.newGame = true;
    return true;
  }
  // False leaves i and `problem` untouched, so the caller can treat the argument as unknown.
  if (option != "--warp" && option != "--evidence" && option != "--sources") return false;
  if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
    problem = std::string(option) + " needs a value";
    return true;
  }
  const std::string value = argv[++i];
  try {
    if (option == "--warp") {
      warp.target = AuthorWarp::ParseTarget(value);
    } else if (option == "--evidence") {
      warp.evidences = AuthorWarp::ParseEvidences(value);
      // Kept apart from the list so that CheckWarpOptions need not judge by its contents.
      warp.evidenceGiven = true;
    } else {
      warp.sources = value;
    }
  } catch (const WarpError& error) {
    problem = std::string(option) + ": " + error.what();
  }
  return true;
}

std::string CheckWarpOptions(const StartWarp& warp) {
  if (warp.newGame && warp.target) return "--new-game and --warp exclude each other";
  if (warp.evidenceGiven && !warp.target) return "--evidence needs --warp";
  // The target must carry a label: --warp 3:5 together with --sources is refused.
  if (!warp.sources.empty() && !(warp.target && !warp.target->label.empty())) {
    return "--sources needs --warp CHAPTER:@NAME";
  }
  return {};
}

bool ApplyStartWarp(Runtime& runtime, const StartWarp& warp, const std::function<void()>& runFrame,
                    std::ostream& errors) {
  // Without a start option no frame is run here, and the run goes on from the first scene.
  if (!warp.active()) return true;
  runFrame();  // the session reads the saved game first
  try {
    if (warp.newGame) {
      AuthorWarp::NewGame(runtime);
    } else {
      const DirectoryResourceFolder sources(
          warp.sources.empty() ? std::filesystem::path(AuthorWarp::DemoSources()) : warp.sources);
      // The label is resolved before Warp is called, so Warp gets the resolved target.
      AuthorWarp::Warp(runtime, AuthorWarp::ResolveLabel(*warp.target, sources), warp.evidences);
    }
    runFrame();  // the game scene is up when the run goes on
    return true;
  } catch (const WarpError& error) {
    errors << "cutline: " << (warp.newGame ? "--new-game" : "--warp")
           << " refused: " << error.what() << '\n';
    return false;
  }
}

}  // namespace cutline
