#pragma once

#include "engine/behaviour.h"
#include "engine/runtime.h"

namespace cutline {

// Base of a component of which one instance lives for the whole run (the ad,
// connectivity and loading-screen managers). The first T to wake becomes
// the instance and its node is kept across scene loads; a later T destroys
// its whole node at once and leaves the instance as it was.
//
// A derived class does its own waking in SingletonAwake(), which runs only
// for the instance.
template <class T>
class MonoSingleton : public Behaviour {
 public:
  // The instance, or null before one woke.
  static T* Instance() { return _instance; }

 protected:
  ~MonoSingleton() override {
    if (claimed_ == this) {
      _instance = nullptr;
      claimed_ = nullptr;
    }
  }

  void Awake() final {
    if (_instance != nullptr) {
      runtime().Destroy(node());
      return;
    }
    _instance = static_cast<T*>(this);
    claimed_ = this;
    runtime().DontDestroyOnLoad(node());
    SingletonAwake();
  }
  virtual void SingletonAwake() {}

 private:
  static inline T* _instance = nullptr;
  // The same object seen as this base, safe to compare while it is destroyed.
  static inline const MonoSingleton* claimed_ = nullptr;
};

}  // namespace cutline
