#include "app/game_autoplay_input.h"

#include <ostream>

namespace cutline {

void GameAutoplayInput::Step(Runtime& runtime) {
  autoplay_.Step(runtime, queue_, kSpacingSeconds);
  // The window stays open for the player once the autoplay is done.
  if (!told_ && !autoplay_.stuck().empty()) {
    errors_ << "cutline: " << autoplay_.stuck() << '\n';
    told_ = true;
  }
}

}  // namespace cutline
