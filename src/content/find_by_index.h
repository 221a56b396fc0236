#pragma once

#include <vector>

namespace cutline {

// The first record whose `index` member equals `index`, or null: the lookup
// of every catalogue that is searched by number.
template <class Record>
const Record* FindByIndex(const std::vector<Record>& records, int index) {
  for (const Record& record : records) {
    if (record.index == index) return &record;
  }
  return nullptr;
}

}  // namespace cutline
