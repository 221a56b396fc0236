/*
 * Walks the children once with a cursor that runs down from the top padding, and writes each
 * child's anchors, size and position. Inactive and destroyed children take neither room nor
 * spacing.
 */
#include "engine/vertical_layout_group.h"

#include "engine/layout_reader.h"
#include "engine/runtime.h"

namespace cutline {

float VerticalLayoutGroup::Arrange() {
  Node& group = node();
  Vec2 size = group.size();
  float innerWidth = size.x - padding_.left - padding_.right;
  float cursor = padding_.top;
  bool first = true;
  for (const auto& child : group.children()) {
    if (!child->activeSelf() || child->destroyed()) continue;
    // Spacing goes between children only: three of height 40 with spacing 10 and padding 5 above
    // and below give 150.
    if (!first) cursor += spacing_;
    first = false;
    Vec2 childSize = child->size();
    if (controlChildWidth_) childSize.x = innerWidth;
    RectTransform& rt = child->rectTransform();
    // With both anchors on the group's top left corner, anchoredPosition is the pivot's offset
    // from there, y pointing up. For left 10, cursor 20, a 100 by 40 child and a centred pivot it
    // is (60, -40).
    rt.anchorMin = rt.anchorMax = {0.0f, 1.0f};
    rt.sizeDelta = childSize;
    float left = padding_.left;
    if (childAlignment_ == 1) left += (innerWidth - childSize.x) * 0.5f;
    if (childAlignment_ == 2) left += innerWidth - childSize.x;
    // Sizes count unscaled, so a child that pops in by scale does not push
    // its siblings about.
    rt.anchoredPosition = {left + rt.pivot.x * childSize.x,
                           -(cursor + (1.0f - rt.pivot.y) * childSize.y)};
    cursor += childSize.y;
  }
  float height = cursor + padding_.bottom;
  if (fitHeight_) group.SetSize({size.x, height});
  return height;
}

void VerticalLayoutGroup::Deserialize(LayoutReader& reader) {
  reader.Read("spacing", spacing_);
  if (reader.Has("padding")) {
    LayoutReader padding = reader.Object("padding");
    padding.Read("left", padding_.left);
    padding.Read("right", padding_.right);
    padding.Read("top", padding_.top);
    padding.Read("bottom", padding_.bottom);
  }
  reader.Read("controlChildWidth", controlChildWidth_);
  reader.Read("fitHeight", fitHeight_);
  reader.Read("childAlignment", childAlignment_, {{"left", 0}, {"center", 1}, {"right", 2}});
}

}  // namespace cutline
