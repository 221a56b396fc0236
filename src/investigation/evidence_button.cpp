/*
 * Shows the evidence button outside the first chapter and turns its click into the event that
 * opens the evidence window.
 */
#include "investigation/evidence_button.h"

#include "core/game_manager.h"

namespace cutline {

namespace {

bool InFirstChapter() {
  return GameManager::getInstance().ChapterIndex() == 0;
}

}  // namespace

void EvidenceButton::Start() {
  listeners_.On(EVENT_TYPE::SHOW_EVIDENCE_BUTTON,
                onEvent::Bind<&EvidenceButton::OnShowEvidenceButton>(this));
  // Hiding leaves the listener attached; the handler checks the chapter again, so the event cannot
  // bring the button up in chapter 0.
  if (InFirstChapter()) node().SetActive(false);
}

void EvidenceButton::OnDestroy() {
  listeners_.OffAll();
}

void EvidenceButton::OnShowEvidenceButton(EVENT_TYPE, Object*, const EventArg&) {
  if (!InFirstChapter()) node().SetActive(true);
}

void EvidenceButton::OnClick() {
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::SHOW_EVIDENCE_LIST, this);
}

}  // namespace cutline
