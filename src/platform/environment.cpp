/*
 * Reads the process environment for settings overrides and for the place of saved games.
 */
#include "platform/environment.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace cutline {

std::vector<std::pair<std::string, std::string>> EnvironmentWithPrefix(std::string_view prefix) {
  std::vector<std::pair<std::string, std::string>> found;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    std::string_view variable(*entry);
    size_t equals = variable.find('=');
    // Splits at the first '=', so a value may contain more of them: with prefix "CUTLINE_",
    // "CUTLINE_A=b=c" gives ("A", "b=c"). A variable that is just the prefix has no name left and
    // is skipped.
    if (equals == std::string_view::npos || !variable.starts_with(prefix)) continue;
    std::string_view name = variable.substr(prefix.size(), equals - prefix.size());
    if (name.empty()) continue;
    found.emplace_back(std::string(name), std::string(variable.substr(equals + 1)));
  }
  // Pairs compare by name first, then by value.
  std::sort(found.begin(), found.end());
  return found;
}

std::filesystem::path DefaultDataFolder() {
  namespace fs = std::filesystem;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && fs::path(xdg).is_absolute()) return fs::path(xdg) / "cutline";
  const char* home = std::getenv("HOME");
  if (home != nullptr && fs::path(home).is_absolute()) {
    return fs::path(home) / ".local" / "share" / "cutline";
  }
  throw std::runtime_error(
      "no folder for the saved game: set XDG_DATA_HOME or HOME, or pass --data-dir");
}

}  // namespace cutline
