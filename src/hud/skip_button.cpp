/*
 * Shows and hides the skip button on events and turns a touch into ON_SKIP, sent with the button
 * as sender.
 */
#include "hud/skip_button.h"

namespace cutline {

void SkipButton::Awake() {
  listeners_.On(EVENT_TYPE::SHOW_SKIP, onEvent::Bind<&SkipButton::OnShow>(this));
  listeners_.On(EVENT_TYPE::HIDE_SKIP, onEvent::Bind<&SkipButton::OnHide>(this));
  // Hidden from the start, yet listening: registered before it hides.
  node().SetActive(false);
}

void SkipButton::OnDestroy() {
  listeners_.OffAll();
}

void SkipButton::OnShow(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(true);
}

void SkipButton::OnHide(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(false);
}

// Hides itself without waiting for HIDE_SKIP, so the button is gone after one touch.
void SkipButton::OnTouched() {
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::ON_SKIP, this);
  node().SetActive(false);
}

}  // namespace cutline
