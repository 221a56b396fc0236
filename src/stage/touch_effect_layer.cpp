/*
 * Shows pooled touch marks. A press travels from the input signal, converted to pixels, into a
 * waiting list, and the next fixed step takes a mark from the pool for it. A coroutine then
 * returns the mark, so the pool must exist before the first press is shown and marks may vanish
 * before their return.
 */
#include "stage/touch_effect_layer.h"

#include "engine/input_router.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "stage/screen_metrics.h"

namespace cutline {

void TouchEffectLayer::Deserialize(LayoutReader& reader) {
  reader.Read("effectTemplate", effectTemplate);
}

Node* TouchEffectLayer::MakeMark(Node& holder) {
  if (effectTemplate == nullptr) return nullptr;
  return &runtime().Instantiate(*effectTemplate, &holder);
}

void TouchEffectLayer::Start() {
  const Vec2 canvas = runtime().canvasSize();
  canvasRect = {0.0f, 0.0f, canvas.x, canvas.y};
  const Vec2 screen = ScreenMetrics::ScreenSize(runtime());
  figure = {canvasRect.width / screen.x, canvasRect.height / screen.y};
  effectPool =
      std::make_unique<ObjectPool<Node>>(node(), [this](Node& holder) { return MakeMark(holder); });
  if (effectTemplate == nullptr) {
    runtime().LogError(node().path() + ": TouchEffectLayer has no effectTemplate; no touch marks");
  }
  // The template test in the condition also keeps MakeMark from returning the null that is
  // dereferenced here.
  for (int i = 0; i < kPoolSize && effectTemplate != nullptr; ++i) {
    effectPool->put(*MakeMark(effectPool->holder()));
  }
  pressListener_ =
      runtime().input().onPress.AddListener(*this, [this](const PointerEventData& press) {
        pressed_.push_back(press.position * ScreenMetrics::PixelsPerUnit(runtime()));
      });
}

void TouchEffectLayer::OnDestroy() {
  // Pending put-backs end with the layer's routines.
  runtime().input().onPress.RemoveListener(pressListener_);
}

void TouchEffectLayer::FixedUpdate() {
  // Taking the whole list first means a press arriving during the loop waits for the next step
  // instead of changing the vector being walked. The clear gives the moved-from vector a known,
  // empty state.
  std::vector<Vec2> presses = std::move(pressed_);
  pressed_.clear();
  for (Vec2 position : presses) OnPointerDown(position);
}

void TouchEffectLayer::OnPointerDown(Vec2 position) {
  // The pool is made in Start, so a call before that shows nothing.
  if (!effectPool) return;
  Node* mark = effectPool->get();
  if (mark == nullptr) return;
  mark->SetParent(&node(), false);
  mark->SetLocalScale({1.0f, 1.0f});
  const Vec2 screen = ScreenMetrics::ScreenSize(runtime());
  // Pixels count from the bottom left corner, the anchored position from the centre. With a
  // 1280x720 canvas on a 1920x1080 screen, figure is 2/3 on both axes, and a press at (1440, 270)
  // lands at (320, -180).
  mark->SetAnchoredPosition(
      {(position.x - screen.x * 0.5f) * figure.x, (position.y - screen.y * 0.5f) * figure.y});
  StartCoroutine(PutBack(mark));
}

Routine TouchEffectLayer::PutBack(WeakRef<Node> mark) {
  co_await Wait(kMarkSeconds);
  // The weak reference covers a mark destroyed during the wait: it is then simply not returned.
  if (Node* done = mark.get(); done && effectPool) effectPool->put(*done);
}

}  // namespace cutline
