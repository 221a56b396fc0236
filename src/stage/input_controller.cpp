/*
 * Translates the engine's pointer callbacks into events on the shared EventManager, with itself as
 * the sender. It keeps no state; each event carries its own copy of the pointer's position,
 * movement, press position and number.
 */
#include "stage/input_controller.h"

#include "core/event_manager.h"

namespace cutline {

namespace {

PointerEvent ToPointerEvent(const PointerEventData& data) {
  return {data.position, data.delta, data.pressPosition, data.pointerId};
}

}  // namespace

void InputController::OnPointerDown(const PointerEventData& event) {
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::CURSOR_DOWN, this, ToPointerEvent(event));
}

void InputController::OnDrag(const PointerEventData& event) {
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::CURSOR_MOVE, this, ToPointerEvent(event));
}

}  // namespace cutline
