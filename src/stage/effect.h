#pragma once

#include <cstdint>

#include "engine/behaviour.h"
#include "engine/routine.h"

namespace cutline {

// A visual effect of the story (a passing shadow, a firecracker) made by
// EffectUI from its template; it removes itself once its time is up.
class Effect : public Behaviour {
 public:
  // The effects by number, as the "Effect" command sends them.
  enum class Name : int32_t {
    SHADOW = 0,
    FIRECRACKER = 1,
  };

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Start() override;

 private:
  Routine DestroyLater();

  float timer = 0.0f;  // seconds
};

}  // namespace cutline
