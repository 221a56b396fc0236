/*
 * Delivers events synchronously to the listeners kept per event id, in registration order.
 * Registering and removing edit the same shared list that a dispatch walks, so a handler's changes
 * take effect while that dispatch still runs. The first bus constructed claims the static pointer;
 * later ones are removed in Awake.
 */
#include "core/event_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime.h"

namespace cutline {

EventManager* EventManager::instance = nullptr;

EventManager::EventManager() {
  // Claimed in the constructor, so getInstance already works before Awake has run.
  if (instance == nullptr) instance = this;
}

EventManager::~EventManager() {
  // A later copy being destroyed must not clear the pointer to the live bus.
  if (instance == this) instance = nullptr;
}

void EventManager::Awake() {
  if (!IsInstance()) {
    runtime().Destroy(*this);
    return;
  }
  runtime().DontDestroyOnLoad(node());
}

EventManager& EventManager::getInstance() {
  if (instance == nullptr) throw std::logic_error("the event bus is asked for before it exists");
  return *instance;
}

void EventManager::on(EVENT_TYPE eventType, onEvent listener) {
  if (listener.owner() == nullptr) throw std::invalid_argument("listener bound to no owner");
  List& list = listeners[eventType];
  if (!list) list = std::make_shared<std::vector<onEvent>>();
  list->push_back(listener);
}

void EventManager::off(EVENT_TYPE eventType, onEvent listener) {
  auto found = listeners.find(eventType);
  if (found == listeners.end()) return;
  std::vector<onEvent>& list = *found->second;
  auto entry = std::find(list.begin(), list.end(), listener);
  if (entry != list.end()) list.erase(entry);
}

void EventManager::off(EVENT_TYPE eventType) {
  listeners.erase(eventType);
}

void EventManager::dispatchEvent(EVENT_TYPE eventType, Object* sender, const EventArg& param) {
  auto found = listeners.find(eventType);
  if (found == listeners.end()) return;
  // If a handler removes the whole id, the remaining listeners of this list still run; a listener
  // registered after that goes into a new list, which this dispatch does not see.
  List list = found->second;
  // The length is read again before every call: entries added during the
  // dispatch run in it, and removals shift the entries behind them.
  for (size_t position = 0; position < list->size(); ++position) {
    onEvent listener = (*list)[position];  // the call may grow the vector under us
    listener(eventType, sender, param);
  }
}

void EventManager::removeRedundancies() {
  std::erase_if(listeners, [](const auto& entry) { return entry.second->empty(); });
}

size_t EventManager::ListenerCount(EVENT_TYPE eventType) const {
  auto found = listeners.find(eventType);
  return found == listeners.end() ? 0 : found->second->size();
}

}  // namespace cutline
