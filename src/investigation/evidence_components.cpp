/*
 * Registers the evidence window, its slot and detail view and the top bar's button by name, along
 * with the click handlers that buttons can be bound to.
 */
#include "engine/component_registry.h"
#include "investigation/evidence_button.h"
#include "investigation/evidence_detail.h"
#include "investigation/evidence_slot.h"
#include "investigation/evidence_ui.h"
#include "investigation/investigation_components.h"

namespace cutline {

void RegisterEvidenceComponents(ComponentRegistry& registry) {
  registry.Register<EvidenceUI>("EvidenceUI")
      .Method("OnClose", &EvidenceUI::OnClose)
      .Method("OnConfirm", &EvidenceUI::OnConfirm)
      .Method("OnSubmit", &EvidenceUI::OnSubmit);
  // The slot needs no named method: touches reach it through OnPointerClick.
  registry.Register<EvidenceSlot>("EvidenceSlot");
  registry.Register<EvidenceDetail>("EvidenceDetail");
  registry.Register<EvidenceButton>("EvidenceButton").Method("OnClick", &EvidenceButton::OnClick);
}

}  // namespace cutline
