#pragma once

#include "engine/behaviour.h"

namespace cutline {

// A tester's button placed in a scene that jumps the progress to the start
// of a chapter, as the console's chapter options do; a layout binds a
// Button's click to OnChangeUserData with the chapter index.
class ChapterDebugButton : public Behaviour {
 public:
  void OnChangeUserData(int i);
};

}  // namespace cutline
