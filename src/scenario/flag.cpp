/*
 * Tells item commands from cut commands by a checked cast.
 */
#include "scenario/flag.h"

#include "content/item.h"

namespace cutline {

const Item* Flag::RootItem() const {
  return dynamic_cast<const Item*>(root.get());
}

}  // namespace cutline
