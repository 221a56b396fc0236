/*
 * Subscribes to item events on construction and appends one number per event, so the list keeps
 * the order of arrival.
 */
#include "handed_items.h"

#include "content/item.h"

namespace cutline::testing {

HandedItems::HandedItems() {
  listeners_.On(EVENT_TYPE::ON_ITEM_INTERACTION, onEvent::Bind<&HandedItems::OnItem>(this));
}

void HandedItems::OnItem(EVENT_TYPE, Object*, const EventArg& param) {
  const Item* item = param.As<Item>();
  items.push_back(item ? item->index : -1);
}

}  // namespace cutline::testing
