#pragma once

#include <vector>

#include "core/event_arg.h"
#include "core/event_listeners.h"
#include "core/event_type.h"

namespace cutline {
class Object;
}  // namespace cutline

namespace cutline::testing {

// Writes down, while it lives, the number of every item handed to the story
// (ON_ITEM_INTERACTION; -1 for an argument that is no item). It listens on
// the bus that is there when it is made.
class HandedItems {
 public:
  HandedItems();

  void OnItem(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  std::vector<int> items;

 private:
  EventListeners listeners_;
};

}  // namespace cutline::testing
