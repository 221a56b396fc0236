#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/method_call.h"
#include "engine/pointer_handlers.h"
#include "engine/signal.h"

namespace cutline {

// A clickable widget: calls its layout bindings ("onClick") and its
// listeners when pressed and released on it, while interactable. Its node
// needs a raycast target (an Image) at or below it to be hit.
class Button : public Behaviour, public PointerClickHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  // What a click does, as the pointer would: nothing unless interactable,
  // active and enabled.
  void Click();
  void OnPointerClick(const PointerEventData& event) override;
  void Deserialize(LayoutReader& reader) override;

  Signal<> onClick;

 private:
  bool interactable_ = true;
  std::vector<MethodCall> clickCalls_;
};

// Runs layout bindings, logging (not passing on) what one of them throws.
void InvokeCalls(Behaviour& owner, const std::vector<MethodCall>& calls,
                 const MethodArgument& eventValue = {});

}  // namespace cutline
