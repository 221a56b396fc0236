#pragma once

#include "engine/behaviour.h"
#include "engine/pointer_handlers.h"

namespace cutline {

// The full-screen input area under the stage's widgets: a press anywhere
// on the stage becomes CURSOR_DOWN and a drag CURSOR_MOVE, which pan the
// background and move the search cursor. Its node needs a raycast target
// (a transparent image) to be hit.
class InputController : public Behaviour, public PointerDownHandler, public DragHandler {
 public:
  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
};

}  // namespace cutline
