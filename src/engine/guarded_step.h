#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/node.h"
#include "engine/runtime.h"

namespace cutline {

// Runs the work of one handler. A failure (content that names something
// that does not exist, an argument of the wrong kind) is logged with the
// component's node and ends only this step; the game goes on.
template <class F>
void GuardedStep(const Behaviour& owner, std::string_view what, F&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    owner.runtime().LogError(owner.node().path() + ", " + std::string(what) + ": " + error.what());
  }
}

}  // namespace cutline
