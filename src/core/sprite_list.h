#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cutline {

// An ordered list of pictures (resource names), e.g. one character's
// portraits by expression, with a lookup that is safe for any index.
class SpriteList {
 public:
  SpriteList() = default;
  explicit SpriteList(std::vector<std::string> sprites) : sprites(std::move(sprites)) {}

  // The picture at `index`, or nothing when the index is outside the list.
  std::optional<std::string> Get(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= sprites.size()) return std::nullopt;
    return sprites[static_cast<size_t>(index)];
  }

  std::vector<std::string> sprites;
};

}  // namespace cutline
