#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/runtime.h"
#include "engine/scroll_rect.h"

namespace cutline {

// How a visible node lies on the canvas during a back-to-front walk.
struct WalkState {
  Transform2D world;
  Rect local;
  Rect worldRect;
  float alpha = 1.0f;          // product of the canvas groups above and at the node
  bool blocksRaycasts = true;  // false below a group that lets the pointer through
  std::optional<Rect> clip;    // the scroll views' viewports around the node
};

// The roots in draw order: by sorting order, then by position.
inline std::vector<Node*> RootsInDrawOrder(const Runtime& runtime) {
  std::vector<Node*> roots;
  for (const auto& root : runtime.roots()) roots.push_back(root.get());
  std::stable_sort(roots.begin(), roots.end(),
                   [](Node* a, Node* b) { return a->sortingOrder() < b->sortingOrder(); });
  return roots;
}

inline Rect Intersect(const Rect& a, const Rect& b) {
  float x = std::max(a.x, b.x);
  float y = std::max(a.y, b.y);
  float right = std::min(a.xMax(), b.xMax());
  float top = std::min(a.yMax(), b.yMax());
  return {x, y, std::max(0.0f, right - x), std::max(0.0f, top - y)};
}

// Visits every visible node back to front (parents before children).
// `visit(node, state)` runs on arrival; `clipOpened(rect)` and
// `clipClosed()` bracket the children of a scroll view.
template <class Visit, class Open, class Close>
void WalkVisible(const Runtime& runtime, Visit&& visit, Open&& clipOpened, Close&& clipClosed) {
  struct Walker {
    Visit& visit;
    Open& open;
    Close& close;
    void Walk(Node& node, const WalkState& parent) {
      if (!node.activeSelf() || node.destroyed()) return;
      const RectTransform& rt = node.rectTransform();
      WalkState state = parent;
      state.world = parent.world.Then(rt.LocalTransformIn(parent.local));
      state.local = rt.LocalRectIn({parent.local.width, parent.local.height});
      state.worldRect = state.world.Apply(state.local);
      bool clips = false;
      for (const auto& component : node.components()) {
        if (!component->isActiveAndEnabled()) continue;
        if (component->Is(Behaviour::kCanvasGroup)) {
          auto* group = static_cast<CanvasGroup*>(component.get());
          state.alpha *= group->alpha();
          state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
        }
        clips = clips || component->Is(Behaviour::kScrollRect);
      }
      visit(node, state);
      if (clips) {
        state.clip = state.clip ? Intersect(*state.clip, state.worldRect) : state.worldRect;
        open(*state.clip);
      }
      for (size_t i = 0; i < node.childCount(); ++i) Walk(*node.child(i), state);
      if (clips) close();
    }
  } walker{visit, clipOpened, clipClosed};
  Vec2 canvas = runtime.canvasSize();
  WalkState top;
  top.local = {0, 0, canvas.x, canvas.y};
  top.worldRect = top.local;
  for (Node* root : RootsInDrawOrder(runtime)) walker.Walk(*root, top);
}

}  // namespace cutline
