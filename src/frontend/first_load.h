#pragma once

#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class Text;

// The first scene: a short opening text fades in and out, then the title
// loads.
class FirstLoad : public Behaviour {
 public:
  static constexpr double kFadeSeconds = 0.5;
  static constexpr double kHoldSeconds = 2.0;
  static constexpr double kPauseSeconds = 1.0;

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  WeakRef<Text> firstLoadText;
};

}  // namespace cutline
