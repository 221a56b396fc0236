#pragma once

#include "scenes/switch_element_container.h"

namespace cutline {

// The entrance of the house seen close: the water tap, the shoe cabinet, the
// umbrella stand, the floor and the flower pot, each opened by its own event.
class Entrance : public SwitchElementContainer {
 public:
  Entrance();
};

}  // namespace cutline
