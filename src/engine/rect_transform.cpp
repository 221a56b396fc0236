/*
 * Computes where a rectangle lies inside its parent and converts between local and canvas space.
 * Sizes come from anchors, sizeDelta and the parent's size; the anchor reference then gives the
 * pivot its place.
 */
#include "engine/rect_transform.h"

namespace cutline {

Rect Transform2D::Apply(const Rect& local) const {
  Vec2 a = Apply(Vec2{local.x, local.y});
  Vec2 b = Apply(Vec2{local.xMax(), local.yMax()});
  // A negative scale swaps the corners, so each edge is picked by comparison. With scale -1 and
  // offset 0, x from 0 to 10 maps to 0 and -10, giving x -10 and width 10.
  Rect r{a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, 0, 0};
  r.width = (a.x < b.x ? b.x : a.x) - r.x;
  r.height = (a.y < b.y ? b.y : a.y) - r.y;
  return r;
}

Vec2 Transform2D::Unapply(Vec2 canvas) const {
  auto undo = [](float value, float origin, float factor) {
    return factor == 0.0f ? 0.0f : (value - origin) / factor;
  };
  return {undo(canvas.x, offset.x, scale.x), undo(canvas.y, offset.y, scale.y)};
}

Transform2D Transform2D::Then(const Transform2D& inner) const {
  // Offset 10, scale 2 around offset 3, scale 4 gives offset 16, scale 8: local 1 becomes 24
  // either way.
  return {Apply(inner.offset), {scale.x * inner.scale.x, scale.y * inner.scale.y}};
}

Vec2 RectTransform::SizeIn(Vec2 parentSize) const {
  return {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
          (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
}

Rect RectTransform::LocalRectIn(Vec2 parentSize) const {
  Vec2 size = SizeIn(parentSize);
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReferenceIn(const Rect& parent) const {
  auto along = [](float min, float max, float p, float origin, float length) {
    float a = origin + min * length;
    float b = origin + max * length;
    return a + (b - a) * p;
  };
  return {along(anchorMin.x, anchorMax.x, pivot.x, parent.x, parent.width),
          along(anchorMin.y, anchorMax.y, pivot.y, parent.y, parent.height)};
}

void RectTransform::SetSizeIn(Vec2 size, Vec2 parentSize) {
  sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * parentSize.x,
               size.y - (anchorMax.y - anchorMin.y) * parentSize.y};
}

}  // namespace cutline
