#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/method_call.h"
#include "engine/pointer_handlers.h"
#include "engine/signal.h"
#include "engine/weak_ref.h"

namespace cutline {

// A scroll view: its node is the viewport (what lies outside it is clipped,
// for drawing and for the pointer) and `content` the child that moves when
// dragged. Positions are normalised as usual: y 1 shows the top of the
// content, 0 its bottom; x 0 its left end. The content never leaves the
// viewport's edges (no elastic overshoot).
class ScrollRect : public Behaviour, public DragHandler, public EndDragHandler {
 public:
  Node* content() const { return content_.get(); }
  void SetContent(Node* content) { content_ = content; }
  bool vertical() const { return vertical_; }
  bool horizontal() const { return horizontal_; }

  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);

  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void Deserialize(LayoutReader& reader) override;

  // After every change of the position, with the new normalised position.
  Signal<Vec2> onValueChanged;

 private:
  void MoveContent(Vec2 canvasDelta);
  void Clamp();
  void Notify(Vec2 before);

  WeakRef<Node> content_;
  bool vertical_ = true;
  bool horizontal_ = false;
  std::vector<MethodCall> valueCalls_;
};

}  // namespace cutline
