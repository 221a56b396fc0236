/*
 * Picks an item's text by device language, with the plain `text` as the Korean column, and finds
 * items by number.
 */
#include "content/item.h"

#include "content/find_by_index.h"
#include "content/language.h"

namespace cutline {

const std::string& Item::Text() const {
  return Language::Pick(text, jp, cn, tw, us);
}

const Item* ItemTable::Find(int spriteIndex) const {
  return FindByIndex(items.itemList, spriteIndex);
}

}  // namespace cutline
