#pragma once

#include <algorithm>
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

  // Removes one of them again (a listener needed only for a while).
  void Off(EVENT_TYPE eventType, onEvent listener) {
    const auto entry = std::find(entries_.begin(), entries_.end(), std::pair{eventType, listener});
    if (entry == entries_.end()) return;
    entries_.erase(entry);
    if (EventManager::HasInstance()) EventManager::getInstance().off(eventType, listener);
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
