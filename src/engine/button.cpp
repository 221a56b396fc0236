/*
 * Turns a pointer click into the layout's bound calls, then the code listeners, and offers the
 * same guarded running of bindings to other components.
 */
#include "engine/button.h"

#include "engine/component_registry.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"

namespace cutline {

void InvokeCalls(Behaviour& owner, const std::vector<MethodCall>& calls,
                 const MethodArgument& eventValue) {
  for (const MethodCall& call : calls) {
    // Caught per call, so one failing binding does not keep the later ones from running.
    try {
      call.Invoke(eventValue);
    } catch (const std::exception& error) {
      owner.runtime().LogError("the binding " +
                               (call.method ? call.method->name : std::string("?")) + " of " +
                               owner.node().path() + " failed: " + error.what());
    }
  }
}

void Button::Click() {
  // Clicks made from code pass the same check as the pointer's.
  if (!interactable_ || !isActiveAndEnabled()) return;
  InvokeCalls(*this, clickCalls_);
  onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData& /*event*/) {
  Click();
}

void Button::Deserialize(LayoutReader& reader) {
  reader.Read("interactable", interactable_);
  reader.Read("onClick", clickCalls_);
}

}  // namespace cutline
