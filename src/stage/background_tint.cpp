/*
 * Switches its node on and off as the two tint events arrive. The listeners are registered in
 * Awake, before Start hides the node, and stay until OnDestroy, so hiding the overlay does not
 * unsubscribe it.
 */
#include "stage/background_tint.h"

#include "engine/guarded_step.h"

namespace cutline {

void BackgroundTint::Awake() {
  Listen();
}

void BackgroundTint::Start() {
  node().SetActive(false);
}

void BackgroundTint::OnDestroy() {
  listeners_.OffAll();
}

void BackgroundTint::Listen() {
  listeners_.On(EVENT_TYPE::SHOW_TINT_BACKGROUND, onEvent::Bind<&BackgroundTint::OnShow>(this));
  listeners_.On(EVENT_TYPE::HIDE_TINT_BACKGROUND, onEvent::Bind<&BackgroundTint::OnHide>(this));
}

void BackgroundTint::OnShow(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(true);
}

void BackgroundTint::OnHide(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(false);
}

}  // namespace cutline
