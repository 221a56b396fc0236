#pragma once

#include "engine/behaviour.h"

namespace cutline {

// Fades and shields a whole subtree: its alpha multiplies every graphic
// below it, and without blocksRaycasts nothing below it takes the pointer
// (panels that fade out, overlays that must let touches through).
class CanvasGroup : public Behaviour {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  void Deserialize(LayoutReader& reader) override;

 private:
  float alpha_ = 1.0f;
  bool blocksRaycasts_ = true;
};

}  // namespace cutline
