#pragma once

#include <cstdint>
#include <vector>

#include "screen_world.h"

namespace cutline::testing {

// A game session for screens (see ScreenWorld) with the room props and the
// stage's item avatars registered and the props' sounds in the folder. The
// item table holds every item the props hand over, each with one line of
// text.
class PropWorld : public ScreenWorld {
 public:
  explicit PropWorld(const StoryContent& story = PropStory());

  // The test story: a quiet first chapter of 120 cuts and the props' items.
  static StoryContent PropStory();

  // Starts the session at `cutIndex` of the first chapter with `evidences`
  // in hand. Props are loaded after it, as the game scene comes after the
  // session.
  void StartAt(int cutIndex, std::vector<int32_t> evidences = {});
};

}  // namespace cutline::testing
