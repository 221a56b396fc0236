/*
 * Shows or hides its node on two events, with the chapter index having the last word on showing.
 */
#include "frontend/hint_button.h"

#include "core/game_manager.h"

namespace cutline {

namespace {

bool HintsGiven() {
  // The index counts from 0, so the first chapter fails this test.
  return GameManager::getInstance().ChapterIndex() > 0;
}

}  // namespace

void HintButton::Start() {
  // Both listeners are added before the node may be hidden, so a later show event can bring it
  // back.
  listeners_.On(EVENT_TYPE::SHOW_HINT_BUTTON, onEvent::Bind<&HintButton::OnShowHintButton>(this));
  listeners_.On(EVENT_TYPE::HIDE_HINT_BUTTON, onEvent::Bind<&HintButton::OnHideHintButton>(this));
  if (!HintsGiven()) node().SetActive(false);
}

void HintButton::OnDestroy() {
  listeners_.OffAll();
}

void HintButton::OnShowHintButton(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(HintsGiven());
}

void HintButton::OnHideHintButton(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(false);
}

}  // namespace cutline
