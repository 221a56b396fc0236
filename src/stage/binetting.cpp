#include "stage/binetting.h"

#include "stage/stage_handlers.h"

namespace cutline {

void Binetting::Awake() {
  Listen(true);
  node().SetActive(false);
}

void Binetting::OnDestroy() {
  Listen(false);
}

void Binetting::Listen(bool on) {
  StageListen(on, {{EVENT_TYPE::GRAYSCALE, onEvent::Bind<&Binetting::OnGrayScale>(this)},
                   {EVENT_TYPE::GRAYSCALE_OFF, onEvent::Bind<&Binetting::OnGrayScaleOff>(this)}});
}

void Binetting::OnGrayScale(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(true);
}

void Binetting::OnGrayScaleOff(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(false);
}

}  // namespace cutline
