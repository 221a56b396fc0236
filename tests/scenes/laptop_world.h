#pragma once

#include "phone_world.h"

namespace cutline::testing {

// A started game session (see PhoneWorld) for the laptops: a third chapter
// of quiet cuts, every item the laptops hand over and their click sounds.
class LaptopWorld : public PhoneWorld {
 public:
  explicit LaptopWorld(const InteractionSpec& contents = {});
};

}  // namespace cutline::testing
