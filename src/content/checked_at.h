#pragma once

#include <vector>

namespace cutline {

// The element at a position that content or a screen asked for, or null
// when the position lies outside the list.
template <class T>
const T* CheckedAt(const std::vector<T>& list, int position) {
  if (position < 0 || static_cast<size_t>(position) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(position)];
}

}  // namespace cutline
