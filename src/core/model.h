#pragma once

#include <cstdint>

#include "engine/object.h"

namespace cutline {

// Base record of anything drawn from a picture list: the index of its
// picture. A character's portrait record adds the expression to it.
class Model : public Object {
 public:
  Model() = default;
  explicit Model(int32_t spriteIndex) : spriteIndex(spriteIndex) {}

  int32_t GetSpriteIndex() const { return spriteIndex; }

  int32_t spriteIndex = 0;
};

}  // namespace cutline
