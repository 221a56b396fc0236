#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cutline {

class ResourceFolder;
class Runtime;

// A warp that cannot be made: what() names the chapter, cut or evidence
// that is wrong (and how many cuts the chapter has).
class WarpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where an author wants to start: a chapter as the player counts them
// (1-5 the story, 6 the side chapter) and a cut index, or a cut label of
// the chapter's authoring source.
struct WarpTarget {
  int chapter = 1;
  int cut = 0;
  std::string label;  // set for "CHAPTER:@label"; `cut` is then resolved from it

  friend bool operator==(const WarpTarget&, const WarpTarget&) = default;
};

// The author's short cuts past the opening and the title, straight into
// the game scene of a running session: a new game as the title starts one,
// or a record placed at any chapter and cut, entered as a continued game.
class AuthorWarp {
 public:
  static constexpr int kSuspicionPoint = 100;

  // "CHAPTER:CUT" or "CHAPTER:@label"; WarpError for anything else.
  static WarpTarget ParseTarget(std::string_view text);
  // Evidence numbers "3,5"; WarpError for an entry that is not one.
  static std::vector<int32_t> ParseEvidences(std::string_view text);
  // The cut of a labelled target, read from the chapter's authoring source
  // (text/chapter<N>.json of a case's source folder, such as data/demo).
  // A target without a label comes back as it is.
  static WarpTarget ResolveLabel(const WarpTarget& target, const ResourceFolder& sources);
  // The demo case's source folder in the tree this game was built from.
  static std::string DemoSources();

  // Erases the record (the endings stay), saves it and loads "Game", which
  // builds cut 0 at once.
  static void NewGame(Runtime& runtime);
  // Checks the target and the evidence against the content, installs a
  // record there (full suspicion meter, no item states, the endings kept),
  // loads the story flags as a continued game does, saves, and loads
  // "Game", which shows the chapter card and jumps to the cut. A refused
  // warp throws WarpError and leaves the record and the store as they were.
  static void Warp(Runtime& runtime, const WarpTarget& target,
                   const std::vector<int32_t>& evidences);

 private:
  static void EnterGame(Runtime& runtime);
};

}  // namespace cutline
