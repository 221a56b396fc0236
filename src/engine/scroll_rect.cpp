/*
 * Scrolls a content node behind a viewport by comparing their world rectangles and shifting the
 * content's anchored position. Dragging and setting a position both measure the position first,
 * move the content through MoveContent, then let Notify report a real change.
 */
#include "engine/scroll_rect.h"

#include <algorithm>

#include "engine/button.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"

namespace cutline {

namespace {

// With a view from 0 to 100 and content 300 long starting at -200, the result is 200 / 200 = 1.
// Content that fits takes the first branch, which also keeps the divisor above zero.
float Normalised(float viewMin, float viewSize, float contentMin, float contentSize) {
  if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
  return (viewMin - contentMin) / (contentSize - viewSize);
}

}  // namespace

Vec2 ScrollRect::normalizedPosition() const {
  Node* content = content_.get();
  if (!content) return {0, 1};
  Rect view = node().worldRect();
  Rect inner = content->worldRect();
  return {Normalised(view.x, view.width, inner.x, inner.width),
          Normalised(view.y, view.height, inner.y, inner.height)};
}

// Turns a canvas distance into the parent's units: 10 under a scale of 2 moves the content by 5. A
// zero scale gives no movement instead of a division by zero.
void ScrollRect::MoveContent(Vec2 canvasDelta) {
  Node* content = content_.get();
  if (!content) return;
  Transform2D parent = content->parent() ? content->parent()->worldTransform() : Transform2D{};
  Vec2 local{parent.scale.x == 0 ? 0 : canvasDelta.x / parent.scale.x,
             parent.scale.y == 0 ? 0 : canvasDelta.y / parent.scale.y};
  content->SetAnchoredPosition(content->anchoredPosition() + local);
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  Node* content = content_.get();
  if (!content) return;
  Vec2 before = normalizedPosition();
  Rect view = node().worldRect();
  Rect inner = content->worldRect();
  Vec2 delta;
  if (horizontal_ && inner.width > view.width) {
    // Normalised solved for the content's start. View 0 to 100, content 300 at -200, position
    // 0.25: 0 - 0.25 * 200 + 200 = 150, which puts the content at -50.
    delta.x = view.x - std::clamp(position.x, 0.0f, 1.0f) * (inner.width - view.width) - inner.x;
  }
  if (vertical_ && inner.height > view.height) {
    delta.y = view.y - std::clamp(position.y, 0.0f, 1.0f) * (inner.height - view.height) - inner.y;
  }
  MoveContent(delta);
  Notify(before);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
  SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::Clamp() {
  Node* content = content_.get();
  if (!content) return;
  Rect view = node().worldRect();
  Rect inner = content->worldRect();
  Vec2 delta;
  // Returns the shift that closes a gap at either edge. For a view from 0 to 100 and content 300
  // long, a start of 20 gives -20, and a start of -220 ends at 80 and gives 20.
  auto fit = [](float viewMin, float viewSize, float innerMin, float innerSize, bool topFirst) {
    if (innerSize <= viewSize) {
      // Short content stays at the start: the top, or the left end.
      return topFirst ? (viewMin + viewSize) - (innerMin + innerSize) : viewMin - innerMin;
    }
    if (innerMin > viewMin) return viewMin - innerMin;
    if (innerMin + innerSize < viewMin + viewSize)
      return (viewMin + viewSize) - (innerMin + innerSize);
    return 0.0f;
  };
  if (horizontal_) delta.x = fit(view.x, view.width, inner.x, inner.width, false);
  if (vertical_) delta.y = fit(view.y, view.height, inner.y, inner.height, true);
  MoveContent(delta);
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  if (!content_) return;
  Vec2 before = normalizedPosition();
  MoveContent({horizontal_ ? event.delta.x : 0.0f, vertical_ ? event.delta.y : 0.0f});
  // Must come before Notify, so listeners see the corrected position and a drag against the edge
  // reports nothing.
  Clamp();
  Notify(before);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*event*/) {}

void ScrollRect::Notify(Vec2 before) {
  Vec2 now = normalizedPosition();
  if (now == before) return;
  // Calls set up in the layout run before the handlers connected in code.
  InvokeCalls(*this, valueCalls_, MethodArgument{now});
  onValueChanged.Invoke(now);
}

void ScrollRect::Deserialize(LayoutReader& reader) {
  reader.Read("content", content_);
  reader.Read("vertical", vertical_);
  reader.Read("horizontal", horizontal_);
  // The Vec2 kind matches the argument Notify passes to these calls.
  reader.Read("onValueChanged", valueCalls_, ArgumentKind::Vec2);
}

}  // namespace cutline
