#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace cutline {

// A map that forgets its least recently used entries once it holds more than
// `maxEntries` entries or more than `maxWeight` in total (bytes of pixels,
// say). Keeps the caches of rendered text and pictures from growing without
// bound over a long play.
template <typename Key, typename Value>
class LruCache {
 public:
  explicit LruCache(std::size_t maxEntries, std::size_t maxWeight = static_cast<std::size_t>(-1))
      : maxEntries_(maxEntries), maxWeight_(maxWeight) {}

  // The value of `key`, now the most recently used; null when absent. The
  // pointer stays valid until the next Insert or Clear.
  Value* Find(const Key& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->value;
  }

  // Stores `value` under `key` (replacing an older value), then forgets old
  // entries until the bounds hold again; the new entry always stays.
  Value& Insert(const Key& key, Value value, std::size_t weight = 1) {
    Erase(key);
    entries_.push_front(Entry{key, std::move(value), weight});
    index_.emplace(key, entries_.begin());
    totalWeight_ += weight;
    while (entries_.size() > 1 && (entries_.size() > maxEntries_ || totalWeight_ > maxWeight_)) {
      Erase(entries_.back().key);
    }
    return entries_.front().value;
  }

  void Clear() {
    index_.clear();
    entries_.clear();
    totalWeight_ = 0;
  }

  std::size_t size() const { return entries_.size(); }
  std::size_t weight() const { return totalWeight_; }

 private:
  struct Entry {
    Key key;
    Value value;
    std::size_t weight;
  };

  void Erase(const Key& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return;
    totalWeight_ -= found->second->weight;
    entries_.erase(found->second);
    index_.erase(found);
  }

  std::size_t maxEntries_;
  std::size_t maxWeight_;
  std::size_t totalWeight_ = 0;
  std::list<Entry> entries_;
  std::unordered_map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace cutline
