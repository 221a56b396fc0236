#pragma once

#include <stdexcept>
#include <string>

namespace cutline {

// A layout that cannot be loaded. The message names the file, the node path
// and the field: "scenes/Game.json: /Canvas/Phone: Phone.callTag: no node at 'CallTag'".
class LayoutError : public std::runtime_error {
 public:
  explicit LayoutError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace cutline
