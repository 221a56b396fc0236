#include "hud/exit_button.h"

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/utility.h"
#include "engine/guarded_step.h"
#include "hud/ui_sound.h"
#include "scenario/pagination.h"

namespace cutline {

namespace {

// Story spots where leaving is refused, with the notice popup that says why.
struct Refusal {
  int chapterIndex;
  int firstCut;
  int lastCut;
  int popup;
};
constexpr Refusal kRefusals[] = {{0, 0, 21, 1}, {2, 0, 7, 2}, {3, 0, 11, 3}, {4, 30, 38, 4}};

// The fifth chapter swaps items on the background as its return point
// moves between cuts 69 and 70.
constexpr int kSwapChapter = 4;
constexpr int kFirstSwapReturn = 69;
constexpr int kSecondSwapReturn = 70;

// "Return" -1: go back to the stored return point.
constexpr int kReturnNow = -1;

UserData& Record() {
  return GameManager::getInstance().GetLocalDataHandler().GetUserData();
}

const Refusal* RefusalAt(int chapterIndex, int cutIndex) {
  for (const Refusal& refusal : kRefusals) {
    if (refusal.chapterIndex == chapterIndex &&
        Utility::isWithin(cutIndex, refusal.firstCut, refusal.lastCut)) {
      return &refusal;
    }
  }
  return nullptr;
}

}  // namespace

void ExitButton::Awake() {
  using B = ExitButton;
  listeners_.On(EVENT_TYPE::SET_EXIT_BUTTON, onEvent::Bind<&B::OnSetExitButton>(this));
  listeners_.On(EVENT_TYPE::SHOW_EXIT_BUTTON, onEvent::Bind<&B::OnShowExitButton>(this));
  listeners_.On(EVENT_TYPE::HIDE_EXIT_BUTTON, onEvent::Bind<&B::OnHideExitButton>(this));
  listeners_.On(EVENT_TYPE::SET_RETURN, onEvent::Bind<&B::OnSetReturn>(this));
  // Hidden until a background allows leaving.
  node().SetActive(false);
}

void ExitButton::OnDestroy() {
  listeners_.OffAll();
}

void ExitButton::Dispatch(EVENT_TYPE eventType, const EventArg& param) {
  EventManager::getInstance().dispatchEvent(eventType, this, param);
}

// ---- visibility ----

void ExitButton::OnSetExitButton(EVENT_TYPE, Object*, const EventArg& param) {
  GuardedStep(*this, "SET_EXIT_BUTTON", [&] {
    isActivable = param.AsBool();
    node().SetActive(false);
  });
}

void ExitButton::OnShowExitButton(EVENT_TYPE, Object*, const EventArg&) {
  if (isActivable) node().SetActive(true);
}

void ExitButton::OnHideExitButton(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(false);
}

// ---- leaving ----

void ExitButton::OnClick() {
  if (Pagination::locked) return;
  GuardedStep(*this, "exit", [&] {
    GameManager& game = GameManager::getInstance();
    if (const Refusal* refusal = RefusalAt(game.ChapterIndex(), game.GetCurrentCutIndex())) {
      Dispatch(EVENT_TYPE::SHOW_POPUP, refusal->popup);
      return;
    }
    const int returnIndex = Record().returnIndex;
    if (returnIndex == 0) return;
    // Looked up before the click sounds: a return cut that does not exist
    // ends the step silently.
    const bool toMap = game.GetTargetCutBgIndex(returnIndex) == kMapBackground;
    PlayUiSound("common_btn_2");
    if (toMap || game.IsSideChapter()) {
      (*Pagination::Jump(returnIndex))();
    } else {
      Dispatch(EVENT_TYPE::SHOW_MOVE_POPUP, returnIndex);
    }
    Dispatch(EVENT_TYPE::CLEAR_CHARACTER_MODEL);
  });
}

void ExitButton::ReturnAtOnce(int returnIndex) {
  // 0 is no return point: there is nowhere to go back to.
  if (returnIndex == 0) {
    runtime().LogError(node().path() + ", SET_RETURN -1 without a return point: ignored");
    return;
  }
  (*Pagination::Jump(returnIndex))();
  Dispatch(EVENT_TYPE::CLEAR_CHARACTER_MODEL);
}

void ExitButton::OnSetReturn(EVENT_TYPE, Object*, const EventArg& param) {
  GuardedStep(*this, "SET_RETURN", [&] {
    const int r = param.AsInt();
    UserData& record = Record();
    if (r == kReturnNow) {
      ReturnAtOnce(record.returnIndex);
      return;
    }
    if (record.chapterIndex == kSwapChapter) {
      if (r == kFirstSwapReturn && record.returnIndex == kSecondSwapReturn) {
        Dispatch(EVENT_TYPE::CHANGE_ITEM_INDEX, std::vector<int32_t>{285, 233});
        return;
      }
      if (r == kSecondSwapReturn) {
        const int32_t replaced = record.returnIndex == kFirstSwapReturn ? 233 : 285;
        Dispatch(EVENT_TYPE::CHANGE_ITEM_INDEX, std::vector<int32_t>{232, replaced});
      }
    }
    record.returnIndex = r;
  });
}

}  // namespace cutline
