#include "platform/environment.h"

#include <unistd.h>

#include <algorithm>

extern char** environ;

namespace cutline {

std::vector<std::pair<std::string, std::string>> EnvironmentWithPrefix(std::string_view prefix) {
  std::vector<std::pair<std::string, std::string>> found;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    std::string_view variable(*entry);
    size_t equals = variable.find('=');
    if (equals == std::string_view::npos || !variable.starts_with(prefix)) continue;
    std::string_view name = variable.substr(prefix.size(), equals - prefix.size());
    if (name.empty()) continue;
    found.emplace_back(std::string(name), std::string(variable.substr(equals + 1)));
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace cutline
