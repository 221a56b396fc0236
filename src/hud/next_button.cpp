#include "hud/next_button.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/input_router.h"
#include "engine/runtime.h"
#include "hud/connection_check.h"
#include "scenario/pagination.h"

namespace cutline {

std::vector<Action> NextButton::OnTouchAction;

void NextButton::Awake() {
  OnTouchAction.clear();
  SkipAction = Pagination::Skip;
  listeners_.On(EVENT_TYPE::ENROLL_TOUCH_EVENT,
                onEvent::Bind<&NextButton::OnEnrollTouchEvent>(this));
  listeners_.On(EVENT_TYPE::CLEAR_TOUCH_EVENT, onEvent::Bind<&NextButton::OnClearTouchEvent>(this));
  listeners_.On(EVENT_TYPE::FINISH_TEXT_BOX, onEvent::Bind<&NextButton::OnFinishTextBox>(this));
  // On the desktop Space and Enter press it as a tap on it would: while it
  // can be seen and nothing lies in front of it (the menu, a popup, the
  // evidence window, the debug panel).
  runtime().input().onKey.AddListener(*this, [this](const std::string& key) {
    if ((key == "Space" || key == "Return") && node().visible() &&
        runtime().input().Reaches(node(), node().worldRect().center())) {
      OnTouched();
    }
  });
}

void NextButton::OnDestroy() {
  listeners_.OffAll();
}

void NextButton::OnPointerDown(const PointerEventData&) {
  OnTouched();
}

void NextButton::OnTouched() {
  if (!ConnectionCheck::Verified()) return;
  if (!touchAble_ || Pagination::locked) return;
  if (skipAble_) {
    (*SkipAction)();
    return;
  }
  touchAble_ = false;
  // The actions of the press: what they build (the next cut clears and
  // enrols anew) is for the next press.
  const std::vector<Action> actions = OnTouchAction;
  for (const Action& action : actions) (*action)();
}

void NextButton::OnEnrollTouchEvent(EVENT_TYPE, Object*, const EventArg& param) {
  if (param.kind() != EventArg::Kind::Action || !param.AsAction()) {
    runtime().LogError("ENROLL_TOUCH_EVENT without an action: ignored");
    return;
  }
  const Action& action = param.AsAction();
  skipAble_ = true;
  // Next and ItemNext are never enrolled twice for one cut.
  if (action == Pagination::Next || action == Pagination::ItemNext) {
    std::erase(OnTouchAction, action);
  }
  // With an empty suspicion meter a touch can only move on.
  const int suspicionPoint =
      GameManager::getInstance().GetLocalDataHandler().GetUserData().suspicionPoint;
  if (action != Pagination::Next && suspicionPoint < 1) return;
  OnTouchAction.push_back(action);
}

void NextButton::OnClearTouchEvent(EVENT_TYPE, Object*, const EventArg&) {
  OnTouchAction.clear();
  touchAble_ = true;
}

void NextButton::OnFinishTextBox(EVENT_TYPE, Object*, const EventArg&) {
  skipAble_ = false;
}

}  // namespace cutline
