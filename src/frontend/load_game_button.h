#pragma once

#include "engine/behaviour.h"
#include "engine/pointer_handlers.h"

namespace cutline {

// The title's continue button, shown only over a saved game.
class LoadGameButton : public Behaviour, public PointerClickHandler {
 public:
  void OnTouched();
  void OnPointerClick(const PointerEventData& event) override;

 protected:
  void Start() override;
};

}  // namespace cutline
