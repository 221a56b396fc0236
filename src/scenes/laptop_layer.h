#pragma once

#include "engine/node.h"
#include "engine/weak_ref.h"

namespace cutline {

// The screens, windows and pages of both laptops are layers a layout may
// leave out; a missing one counts as hidden (and SetActive ignores it).

inline bool LayerShown(const WeakRef<Node>& layer) {
  return layer && layer->activeSelf();
}

}  // namespace cutline
