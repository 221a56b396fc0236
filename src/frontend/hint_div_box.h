#pragma once

#include "engine/behaviour.h"

namespace cutline {

// The strip of the top bar's hint banner that carries the hint's sentence:
// a marquee that creeps leftwards one unit per fixed step and starts again
// from the right once it has left the screen.
class HintDivBox : public Behaviour {
 public:
  static constexpr float kStep = 1.0f;  // layout units per fixed step
  static constexpr float kScreenWidth = 640.0f;

  // Back to the start of its run.
  void ResetPosition();

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace cutline
