#pragma once

#include "platform/preference_store.h"

namespace cutline {

// "The preference store" of the game components: the one store of the run,
// bound once at start-up (and rebound by tests).
class PlayerPrefs {
 public:
  // Binds `store` (null unbinds) and returns the store bound before.
  static PreferenceStore* Bind(PreferenceStore* store);
  // Throws std::logic_error when no store is bound.
  static PreferenceStore& Store();

 private:
  static PreferenceStore* store_;
};

}  // namespace cutline
