#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cutline {

// The process environment's variables whose names start with `prefix`, as
// (name without the prefix, value) pairs sorted by name: the settings
// overrides CUTLINE_<NAME>=value.
std::vector<std::pair<std::string, std::string>> EnvironmentWithPrefix(std::string_view prefix);

// Where the player's saved state lives when no --data-dir is given:
// $XDG_DATA_HOME/cutline, or ~/.local/share/cutline when that is unset, empty
// or relative. Throws std::runtime_error when neither variable helps.
std::filesystem::path DefaultDataFolder();

}  // namespace cutline
