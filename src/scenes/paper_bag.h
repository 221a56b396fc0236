#pragma once

#include "scenes/prop_close_up.h"

namespace cutline {

// A paper bag opened close, with what is inside it. Only its back button
// closes it.
class PaperBag : public PropCloseUp {
 public:
  PaperBag() : PropCloseUp(EVENT_TYPE::SHOW_PAPER_BAG, false) {}
};

}  // namespace cutline
