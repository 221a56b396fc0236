#pragma once

#include "engine/node.h"
#include "engine/weak_ref.h"

namespace cutline {

// The screens, windows and pages of both laptops are layers a layout may
// leave out; a missing one counts as hidden and ignores being shown.

inline bool LayerShown(const WeakRef<Node>& layer) {
  return layer && layer->activeSelf();
}

inline void ShowLayer(const WeakRef<Node>& layer, bool shown) {
  if (Node* target = layer.get()) target->SetActive(shown);
}

}  // namespace cutline
