#pragma once

#include "engine/behaviour.h"

namespace cutline {

// A yes/no window shell of the title: its two buttons are wired in the
// layout and do nothing of their own.
class PopupContinue : public Behaviour {
 public:
  void OnYes() {}
  void OnNo() {}
};

}  // namespace cutline
