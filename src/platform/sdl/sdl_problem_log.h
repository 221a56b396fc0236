#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <unordered_set>

namespace cutline {

// Where the front end tells the player's terminal that a font, picture or
// sound could not be used. Each problem is told once, however often the game
// asks for the missing thing (a missing background is drawn every frame).
class SdlProblemLog {
 public:
  explicit SdlProblemLog(std::ostream& out);

  // Writes "cutline: <message>" unless `key` was reported before.
  void ReportOnce(std::string_view key, std::string_view message);
  // Writes "cutline: <message>" every time (a screenshot that was saved).
  void Tell(std::string_view message);

 private:
  std::ostream& out_;
  std::unordered_set<std::string> reported_;
};

}  // namespace cutline
