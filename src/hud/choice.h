#pragma once

#include "engine/behaviour.h"
#include "engine/pointer_handlers.h"
#include "engine/routine.h"
#include "engine/weak_ref.h"

namespace cutline {

class Animator;
class Text;

// One button of the choice list: labelled with the text of a cut, it jumps
// there when picked. It comes in with an entrance animation and answers
// touches only once that has played for a while.
class Choice : public Behaviour, public PointerClickHandler {
 public:
  static constexpr double kEntranceInterval = 0.4;
  static constexpr double kTouchDelay = 0.5;

  // Shows the button labelled with cut `targetCutIndex` of the current
  // chapter; it jumps to that cut, or to the one after it for layout B.
  void SetChoice(int targetCutIndex, int order, int typeB);
  // Bound to the button's click.
  void OnClick();
  void OnPointerClick(const PointerEventData& event) override;

  int targetCutIndex() const { return targetCutIndex_; }
  bool interactable() const { return interactable_; }

  void Deserialize(LayoutReader& reader) override;

 private:
  Routine WaitForAnimation(float delay);

  WeakRef<Text> body;
  WeakRef<Animator> animator;
  int targetCutIndex_ = 0;
  bool interactable_ = false;
  RoutineHandle entrance_;
};

}  // namespace cutline
