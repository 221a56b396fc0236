#pragma once

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/event_manager.h"
#include "engine/behaviour.h"
#include "engine/runtime.h"

namespace cutline {

// One bus listener of a stage component.
struct StageListener {
  EVENT_TYPE eventType;
  onEvent listener;
};

// Registers (`on`) or removes a component's listeners. Removing does nothing
// once the bus itself is gone, as at the end of the run.
inline void StageListen(bool on, std::initializer_list<StageListener> listeners) {
  if (!on && !EventManager::HasInstance()) return;
  EventManager& bus = EventManager::getInstance();
  for (const StageListener& entry : listeners) {
    on ? bus.on(entry.eventType, entry.listener) : bus.off(entry.eventType, entry.listener);
  }
}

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
