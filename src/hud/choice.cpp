/*
 * Drives one choice button: SetChoice labels it and starts a timed entrance, and OnClick jumps to
 * the stored cut and then announces HIDE_SELECT.
 */
#include "hud/choice.h"

#include "core/event_manager.h"
#include "core/game_manager.h"
#include "engine/animator.h"
#include "engine/layout_reader.h"
#include "engine/text.h"
#include "hud/ui_sound.h"
#include "scenario/pagination.h"

namespace cutline {

void Choice::Deserialize(LayoutReader& reader) {
  reader.Read("body", body);
  reader.Read("animator", animator);
}

void Choice::SetChoice(int targetCutIndex, int order, int typeB) {
  // Throws for a cut outside the chapter; the button then stays hidden.
  const std::string& label = GameManager::getInstance().GetTargetCutText(targetCutIndex);
  node().SetActive(true);
  if (body) body->SetText(label);
  // The label comes from the cut itself, the jump target may not: cut 12 with typeB 1 shows the
  // text of 12 and jumps to 13.
  targetCutIndex_ = targetCutIndex + typeB;
  interactable_ = false;
  // An entrance still running from an earlier use would otherwise enable touches too early.
  StopCoroutine(entrance_);
  // Order 2 waits 0.8 s before animating and takes touches about 1.3 s after this call.
  entrance_ = StartCoroutine(WaitForAnimation(static_cast<float>(order * kEntranceInterval)));
}

Routine Choice::WaitForAnimation(float delay) {
  co_await Wait(delay);
  if (animator) animator->SetTrigger("on");
  co_await Wait(kTouchDelay);
  interactable_ = true;
}

void Choice::OnPointerClick(const PointerEventData&) {
  OnClick();
}

void Choice::OnClick() {
  if (!interactable_) return;
  PlayUiSound("common_btn_submit");
  (*Pagination::Jump(targetCutIndex_))();
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::HIDE_SELECT, this);
}

}  // namespace cutline
