#pragma once

#include <utility>
#include <vector>

#include "core/event_manager.h"

namespace cutline {

// The bus listeners one component registered, so that it removes exactly
// those again (in OnDestroy, or at the latest when it is freed). The bus
// never notices an owner going away by itself.
class EventListeners {
 public:
  EventListeners() = default;
  EventListeners(const EventListeners&) = delete;
  EventListeners& operator=(const EventListeners&) = delete;
  ~EventListeners() { OffAll(); }

  void On(EVENT_TYPE eventType, onEvent listener) {
    EventManager::getInstance().on(eventType, listener);
    entries_.emplace_back(eventType, listener);
  }

  void OffAll() {
    if (EventManager::HasInstance()) {
      for (const auto& [eventType, listener] : entries_) {
        EventManager::getInstance().off(eventType, listener);
      }
    }
    entries_.clear();
  }

 private:
  std::vector<std::pair<EVENT_TYPE, onEvent>> entries_;
};

}  // namespace cutline
