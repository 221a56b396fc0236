/*
 * Fills the detail view from an evidence number: the labels come from the evidence table, the
 * picture from the slot's own list.
 */
#include "investigation/evidence_detail.h"

#include "core/game_manager.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "investigation/evidence_slot.h"

namespace cutline {

void EvidenceDetail::Deserialize(LayoutReader& reader) {
  reader.Read("head", head);
  reader.Read("body", body);
  reader.Read("slot", slot);
}

void EvidenceDetail::Awake() {
  // Cleared when the view first comes up, before the window fills it.
  if (head) head->SetText("");
  if (body) body->SetText("");
}

void EvidenceDetail::Set(int index) {
  const Evidence* evidence =
      GameManager::getInstance().GetTableHandler().GetEvidenceTable().Find(index);
  if (evidence == nullptr) {
    runtime().LogError("evidence " + std::to_string(index) +
                       " is not in the evidence table: its name and description stay empty");
  }
  if (head) head->SetText(evidence ? evidence->Name() : std::string());
  if (body) body->SetText(evidence ? evidence->Info() : std::string());
  // The slot gets the number even when the table has no record: its pictures are a separate list,
  // and it empties itself if that has no entry either.
  if (slot) slot->SetSlot(index);
}

}  // namespace cutline
