#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object.h"

namespace cutline {

// One thing the player can touch on a background, or one result an
// interaction scene reports: its text pages ("&" between pages), photos and
// the commands it runs.
class Item : public Object {
 public:
  int32_t index = 0;
  std::string name;  // for the authors only
  std::string text;
  std::string photo;
  std::string flag;
  std::string value;
  std::string sfx;
  std::string jp;
  std::string cn;
  std::string us;
  std::string tw;

  // `text` in the device language; an empty column stays empty.
  const std::string& Text() const;
};

// The shape of the "item" resource.
struct ItemList {
  std::vector<Item> itemList;
};

// The item catalogue, searched by item number when something is touched.
class ItemTable {
 public:
  ItemList items;

  const std::vector<Item>& GetItemList() const { return items.itemList; }
  void SetItemList(ItemList list) { items = std::move(list); }
  // The first item with that number, or null.
  const Item* Find(int spriteIndex) const;
};

}  // namespace cutline
