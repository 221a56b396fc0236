/*
 * Answers SHAKE_CAM with a coroutine that displaces the node around the position recorded in
 * Awake. Each offset is added to that resting position, not to the last one, so the steps cannot
 * add up to a drift.
 */
#include "stage/camera_controller.h"

#include "engine/guarded_step.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "platform/random.h"

namespace cutline {

void CameraController::Deserialize(LayoutReader& reader) {
  reader.Read("worldUnit", worldUnit);
}

void CameraController::Awake() {
  origin_ = node().anchoredPosition();
  // Without a positive value from the layout, a canvas 1136 high gives 113.6, and so offsets of up
  // to 11.36 either way.
  if (worldUnit <= 0.0f) worldUnit = runtime().canvasSize().y / kWorldUnitsPerCanvasHeight;
  listeners_.On(EVENT_TYPE::SHAKE_CAM, onEvent::Bind<&CameraController::OnShake>(this));
}

void CameraController::OnDestroy() {
  listeners_.OffAll();
}

void CameraController::OnShake(EVENT_TYPE, Object*, const EventArg&) {
  StartCoroutine(Shake());
}

float CameraController::Offset() const {
  Random* random = runtime().services().random;
  const float amplitude = kAmplitude * worldUnit;
  return random ? random->Range(-amplitude, amplitude) : 0.0f;
}

Routine CameraController::Shake() {
  for (int left = kShakeSteps; left > 0; --left) {
    node().SetAnchoredPosition(origin_ + Vec2{Offset(), Offset()});
    co_await WaitFixed();
  }
  node().SetAnchoredPosition(origin_);
}

}  // namespace cutline
