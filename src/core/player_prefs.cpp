/*
 * Keeps a pointer to the bound store without owning it; Bind() swaps it and hands back the
 * previous one.
 */
#include "core/player_prefs.h"

#include <stdexcept>
#include <utility>

namespace cutline {

PreferenceStore* PlayerPrefs::store_ = nullptr;

PreferenceStore* PlayerPrefs::Bind(PreferenceStore* store) {
  return std::exchange(store_, store);
}

PreferenceStore& PlayerPrefs::Store() {
  if (store_ == nullptr) throw std::logic_error("the preference store is used before it is bound");
  return *store_;
}

}  // namespace cutline
