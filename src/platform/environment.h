#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cutline {

// The process environment's variables whose names start with `prefix`, as
// (name without the prefix, value) pairs sorted by name: the settings
// overrides CUTLINE_<NAME>=value.
std::vector<std::pair<std::string, std::string>> EnvironmentWithPrefix(std::string_view prefix);

}  // namespace cutline
