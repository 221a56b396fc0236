#pragma once

#include <vector>

#include "screen_world.h"

namespace cutline::testing {

// A game session for screens (see ScreenWorld) with the dialogue layer's
// and the title's components registered, their sounds in the folder, and
// extra keyed texts for what the shared fixture lacks.
class HudWorld : public ScreenWorld {
 public:
  explicit HudWorld(const StoryContent& story = {}, const std::vector<LocalizedText>& texts = {});
};

}  // namespace cutline::testing
