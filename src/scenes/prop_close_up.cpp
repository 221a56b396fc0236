/*
 * Keeps a prop hidden until its show event arrives, then hides it again on back or, where asked,
 * on HIDE_INTERACTION. The listeners outlive each hiding, so a hidden prop can still be opened.
 */
#include "scenes/prop_close_up.h"

namespace cutline {

void PropCloseUp::Awake() {
  listeners_.On(showEvent_, onEvent::Bind<&PropCloseUp::OnShow>(this));
  if (hidesOnInteraction_) {
    listeners_.On(EVENT_TYPE::HIDE_INTERACTION, onEvent::Bind<&PropCloseUp::OnHide>(this));
  }
  node().SetActive(false);
}

void PropCloseUp::OnDestroy() {
  listeners_.OffAll();
}

void PropCloseUp::OnShow(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(true);
}

void PropCloseUp::OnHide(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(false);
}

void PropCloseUp::OnBackButtonTouched() {
  node().SetActive(false);
}

}  // namespace cutline
