#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace cutline {

// Callbacks an ad network owes the game, kept until the frame loop's next
// Update delivers them on the main thread. Callbacks posted while others are
// delivered wait for the next delivery, so a handler that asks the network
// for more never runs inside itself.
class PendingCallbacks {
 public:
  void Post(std::function<void()> callback) { pending_.push_back(std::move(callback)); }

  void Deliver() {
    std::vector<std::function<void()>> due;
    due.swap(pending_);
    for (auto& callback : due) callback();
  }

 private:
  std::vector<std::function<void()>> pending_;
};

}  // namespace cutline
