#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/weak_ref.h"

namespace cutline {

// A list of listeners a widget calls when something happens (a click, a
// submitted text, a scrolled view). A listener added with an owner is
// dropped once that owner is freed, so a component may listen without
// removing itself in OnDestroy. Listeners added or removed while the signal
// is being invoked take effect from the next invocation.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = uint64_t;

  ListenerId AddListener(Listener listener) { return Add(std::move(listener), {}, false); }
  ListenerId AddListener(const Trackable& owner, Listener listener) {
    return Add(std::move(listener), owner.lifeline(), true);
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { entries_.clear(); }
  size_t listenerCount() const { return entries_.size(); }

  void Invoke(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return e.owned && e.owner.expired(); });
    auto snapshot = entries_;
    for (const Entry& entry : snapshot) {
      if (entry.owned && entry.owner.expired()) continue;
      entry.listener(args...);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
    std::weak_ptr<void> owner;
    bool owned;
  };
  ListenerId Add(Listener listener, std::weak_ptr<void> owner, bool owned) {
    entries_.push_back({nextId_, std::move(listener), std::move(owner), owned});
    return nextId_++;
  }

  std::vector<Entry> entries_;
  ListenerId nextId_ = 1;
};

}  // namespace cutline
