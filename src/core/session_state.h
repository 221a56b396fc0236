#pragma once

namespace cutline {

// Facts about the whole run that the title scene owns and the session reads.
struct SessionState {
  // False while the first scene or the title shows; the title sets it when
  // it is left for the game. Nothing but the sound settings is saved on a
  // pause before that.
  static inline bool splash = false;
};

}  // namespace cutline
