/*
 * Hands out queued events oldest first; an empty queue leaves `event` untouched.
 */
#include "platform/headless/scripted_input.h"

namespace cutline {

bool ScriptedInput::Poll(InputEvent& event) {
  if (pending_.empty()) return false;
  event = std::move(pending_.front());
  pending_.pop_front();
  return true;
}

}  // namespace cutline
