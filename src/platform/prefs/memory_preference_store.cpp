/*
 * Keeps preferences in an ordered map whose values are either a string or an integer. Reads check
 * which kind is stored, and Commit replays a batch on the map in order.
 */
#include "platform/prefs/memory_preference_store.h"

namespace cutline {

std::string MemoryPreferenceStore::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
  auto found = values_.find(key);
  if (found != values_.end()) {
    // get_if gives null when the key holds an integer, so a mismatch of kinds falls through to the
    // default just as a missing key does.
    if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
  }
  return std::string(defaultValue);
}

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  auto found = values_.find(key);
  if (found != values_.end()) {
    if (const int* number = std::get_if<int>(&found->second)) return *number;
  }
  return defaultValue;
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

std::vector<std::string> MemoryPreferenceStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
}

void MemoryPreferenceStore::Commit(const PreferenceBatch& batch) {
  for (const auto& operation : batch.operations()) {
    if (const auto* set = std::get_if<PreferenceBatch::Set>(&operation)) {
      // Replaces the kind along with the value; the last operation on a key wins.
      values_.insert_or_assign(set->key, set->value);
    } else {
      values_.erase(std::get<PreferenceBatch::Delete>(operation).key);
    }
  }
  // Counts batches, not operations, so an empty batch counts too.
  ++commitCount_;
}

}  // namespace cutline
