#pragma once

#include <memory>

namespace cutline {

// Base of everything the runtime frees while others may still point at it:
// nodes and components. A scene change or a Destroy() frees them at the end
// of a frame; a WeakRef taken earlier then reads as null instead of dangling.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

  // Expires when this object is freed.
  std::weak_ptr<void> lifeline() const {
    if (!lifeline_) lifeline_ = std::make_shared<char>(0);
    return lifeline_;
  }

 protected:
  ~Trackable() = default;

 private:
  mutable std::shared_ptr<void> lifeline_;
};

// A non-owning reference to a node or component that becomes null once its
// target is freed. Components keep their references to other nodes and
// components (layout fields, templates, targets of listeners) in these.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* target) { Reset(target); }  // NOLINT: implicit, like a pointer

  void Reset(T* target = nullptr) {
    target_ = target;
    life_ = target ? static_cast<const Trackable*>(target)->lifeline() : std::weak_ptr<void>{};
  }
  T* get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.get() == b.get(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace cutline
