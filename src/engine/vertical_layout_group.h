#pragma once

#include "engine/behaviour.h"

namespace cutline {

// Stacks the active children of its node from the top down: message
// bubbles, list rows. Each child keeps its height; with controlChildWidth
// it gets the group's inner width. With fitHeight the group's own height
// becomes that of its content (a scroll view's content). Arranged at the end
// of every frame (and by Runtime::ApplyLayout), while enabled.
class VerticalLayoutGroup : public Behaviour {
 public:
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  const Padding& padding() const { return padding_; }
  void SetPadding(const Padding& padding) { padding_ = padding; }
  bool controlChildWidth() const { return controlChildWidth_; }
  void SetControlChildWidth(bool control) { controlChildWidth_ = control; }
  bool fitHeight() const { return fitHeight_; }
  void SetFitHeight(bool fit) { fitHeight_ = fit; }

  // Places the children now; returns the content's height.
  float Arrange();
  void Deserialize(LayoutReader& reader) override;

 private:
  float spacing_ = 0.0f;
  Padding padding_;
  bool controlChildWidth_ = false;
  bool fitHeight_ = false;
  // 0 left, 1 centre, 2 right, for children narrower than the group.
  int childAlignment_ = 0;
};

}  // namespace cutline
