/*
 * Keeps a component's enabled flag and has the runtime refresh it on a real change.
 */
#include "engine/behaviour.h"

#include "engine/runtime.h"

namespace cutline {

Runtime& Behaviour::runtime() const {
  return node_->runtime();
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before a node is attached, only the flag changes.
  if (node_) runtime().Refresh(*this);
}

void Behaviour::Deserialize(LayoutReader& /*reader*/) {}

}  // namespace cutline
