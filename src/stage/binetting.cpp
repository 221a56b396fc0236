/*
 * Shows its node on GRAYSCALE and hides it on GRAYSCALE_OFF.
 */
#include "stage/binetting.h"

#include "engine/guarded_step.h"

namespace cutline {

void Binetting::Awake() {
  Listen();
  // Hiding leaves the listeners registered; they go only in OnDestroy, so a later GRAYSCALE can
  // still show the node.
  node().SetActive(false);
}

void Binetting::OnDestroy() {
  listeners_.OffAll();
}

void Binetting::Listen() {
  listeners_.On(EVENT_TYPE::GRAYSCALE, onEvent::Bind<&Binetting::OnGrayScale>(this));
  listeners_.On(EVENT_TYPE::GRAYSCALE_OFF, onEvent::Bind<&Binetting::OnGrayScaleOff>(this));
}

void Binetting::OnGrayScale(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(true);
}

void Binetting::OnGrayScaleOff(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(false);
}

}  // namespace cutline
