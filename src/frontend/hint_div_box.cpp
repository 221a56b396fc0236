#include "frontend/hint_div_box.h"

#include "engine/node.h"

namespace cutline {

void HintDivBox::Awake() {
  // Hidden until the top bar raises a hint.
  node().SetActive(false);
}

void HintDivBox::Start() {
  ResetPosition();
}

void HintDivBox::ResetPosition() {
  node().SetAnchoredPosition({0.0f, 0.0f});
}

void HintDivBox::FixedUpdate() {
  Vec2 position = node().anchoredPosition();
  position.x -= kStep;
  // Gone past the left edge with all of its width: round again.
  if (position.x < -(kScreenWidth + node().size().x)) {
    ResetPosition();
    return;
  }
  node().SetAnchoredPosition(position);
}

}  // namespace cutline
