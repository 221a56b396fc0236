#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "scenario_world.h"

namespace cutline::testing {

// A game session (see ScenarioWorld, without a cut builder) for the ends of
// a play-through: the ending and hint components registered, the sounds of
// the game over, a title scene to go back to, and only the keyed texts the
// test gives (in English, Korean and both Chinese scripts).
class GameOverWorld : public ScenarioWorld {
 public:
  struct Text {
    std::string key;
    std::string us;
    std::string kr;
    std::string cn;
    std::string tw;
  };

  explicit GameOverWorld(const std::vector<Text>& texts);

  // A copy of the layout under the root "Canvas"; its pictures need not exist.
  Node& Add(std::string_view layoutJson);

 private:
  int prefabs_ = 0;
};

}  // namespace cutline::testing
