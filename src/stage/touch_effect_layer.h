#pragma once

#include <memory>
#include <vector>

#include "core/object_pool.h"
#include "engine/behaviour.h"
#include "engine/pointer_handlers.h"
#include "engine/routine.h"
#include "engine/signal.h"
#include "engine/weak_ref.h"
#include "platform/geometry.h"

namespace cutline {

class Node;
class Prefab;

// The layer that shows a short touch mark wherever a finger lands, over
// every other widget. Marks come from a pool of 100 made at start (it
// grows if ever more are out at once) and go back one second after they
// were shown. Presses are collected as they come and shown on the next
// fixed step.
class TouchEffectLayer : public Behaviour {
 public:
  static constexpr int kPoolSize = 100;
  static constexpr double kMarkSeconds = 1.0;

  // Shows a mark at a screen position in pixels (y up).
  void OnPointerDown(Vec2 position);
  int idleMarks() const { return effectPool ? effectPool->getSize() : 0; }
  Vec2 unitsPerPixel() const { return figure; }

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  Node* MakeMark(Node& holder);
  Routine PutBack(WeakRef<Node> mark);

  const Prefab* effectTemplate = nullptr;
  Rect canvasRect;
  std::unique_ptr<ObjectPool<Node>> effectPool;
  Vec2 figure{1.0f, 1.0f};
  std::vector<Vec2> pressed_;  // screen pixels, since the last fixed step
  Signal<const PointerEventData&>::ListenerId pressListener_ = 0;
};

}  // namespace cutline
