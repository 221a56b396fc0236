#pragma once

#include "scenes/prop_close_up.h"

namespace cutline {

// The second closet seen close, with what hangs and lies in it.
class Closet : public PropCloseUp {
 public:
  Closet() : PropCloseUp(EVENT_TYPE::SHOW_CLOSET_JIA, true) {}
};

}  // namespace cutline
