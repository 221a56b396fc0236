#pragma once

#include "platform/geometry.h"

namespace cutline {

// Maps a node's local space to the canvas: canvas = offset + scale * local.
// There is no rotation in the game's layouts.
struct Transform2D {
  Vec2 offset;
  Vec2 scale{1.0f, 1.0f};

  Vec2 Apply(Vec2 local) const {
    return {offset.x + scale.x * local.x, offset.y + scale.y * local.y};
  }
  Rect Apply(const Rect& local) const;
  Vec2 Unapply(Vec2 canvas) const;
  // First `inner`, then this.
  Transform2D Then(const Transform2D& inner) const;
};

// The placement of a node's rectangle inside its parent's rectangle, as the
// usual UI toolkits define it. Anchors are fractions of the parent's
// rectangle; with both anchors equal the rectangle has the fixed size
// `sizeDelta`, with anchors apart it stretches and `sizeDelta` is added to the
// stretched size. `anchoredPosition` is the pivot's offset from the anchor
// reference point (the anchors' rectangle, interpolated at the pivot). y is up.
struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100.0f, 100.0f};
  Vec2 localScale{1.0f, 1.0f};

  // The rectangle's size inside a parent of size `parentSize`.
  Vec2 SizeIn(Vec2 parentSize) const;
  // The rectangle in its own local space (its pivot at the origin).
  Rect LocalRectIn(Vec2 parentSize) const;
  // The anchor reference point, in the parent's local space.
  Vec2 AnchorReferenceIn(const Rect& parentLocalRect) const;
  // Where the pivot lies in the parent's local space (the "local position").
  Vec2 PivotIn(const Rect& parentLocalRect) const {
    return AnchorReferenceIn(parentLocalRect) + anchoredPosition;
  }
  // The child's transform relative to the parent's local space.
  Transform2D LocalTransformIn(const Rect& parentLocalRect) const {
    return {PivotIn(parentLocalRect), localScale};
  }
  // Sets the size the rectangle has inside a parent of `parentSize`, keeping
  // anchors and pivot.
  void SetSizeIn(Vec2 size, Vec2 parentSize);
};

}  // namespace cutline
