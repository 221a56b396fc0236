#pragma once

#include <vector>

#include "screen_world.h"

namespace cutline::testing {

// A game session for screens (see ScreenWorld, started without a cut
// builder) for the ends of a play-through: the ending and hint components
// registered, the sounds of the game over, a title scene to go back to, and
// the keyed texts the test gives (in English, Korean and both Chinese
// scripts).
class GameOverWorld : public ScreenWorld {
 public:
  explicit GameOverWorld(const std::vector<LocalizedText>& texts);
};

}  // namespace cutline::testing
