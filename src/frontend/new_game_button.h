#pragma once

#include "engine/behaviour.h"
#include "engine/pointer_handlers.h"
#include "engine/weak_ref.h"

namespace cutline {

// The title's new-game button. Over a saved game it asks first; starting
// erases the progress (the collected endings stay) and saves it.
class NewGameButton : public Behaviour, public PointerClickHandler {
 public:
  void OnTouched();
  // Also the confirmation's yes button.
  void EraseAndStart();
  // The confirmation's no button.
  void ClosePopup();
  void OnPointerClick(const PointerEventData& event) override;

  void Deserialize(LayoutReader& reader) override;

 private:
  WeakRef<Node> popup;
};

}  // namespace cutline
