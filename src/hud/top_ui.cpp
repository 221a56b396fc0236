#include "hud/top_ui.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "content/chapter.h"
#include "content/checked_at.h"
#include "core/game_manager.h"
#include "core/utility.h"
#include "engine/animator.h"
#include "engine/guarded_step.h"
#include "engine/layout_reader.h"
#include "engine/text.h"
#include "frontend/hint_div_box.h"
#include "investigation/suspicion_ui.h"
#include "scenario/pagination.h"

namespace cutline {

namespace {

constexpr const char* kHintKeyPrefix = "UI_TOP_NOTICE_SLIDE_";
constexpr const char* kShowTrigger = "OnShow";

// Where an empty meter leads in the side chapter, by the current cut's
// background; any other background keeps the chapter's own passage.
struct SideChapterEnd {
  const char* background;
  int cut;
};
constexpr SideChapterEnd kSideChapterEnds[] = {{"35", 282}, {"27", 290}};

UserData& Record() {
  return GameManager::getInstance().GetLocalDataHandler().GetUserData();
}

// The points are not kept within 0-100, only within what they can hold, so
// that no "Point" value from the content can overflow them.
int ChangedPoints(int points, int change) {
  const int64_t sum = int64_t{points} + change;
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                              std::numeric_limits<int32_t>::max()));
}

}  // namespace

TopUI::TopUI()
    : endPoint{0, 217, 252, 252, 403, 274},
      visibleStart{193, 95, 137, 144, 265, 0},
      visibleEnd{206, 177, 202, 196, 362, 269} {}

void TopUI::Deserialize(LayoutReader& reader) {
  reader.Read("hintAnimator", hintAnimator);
  reader.Read("hintBody", hintBody);
  reader.Read("hintDivBox", hintDivBox);
  reader.Read("suspicionUI", suspicionUI);
  reader.Read("hpBar", hpBar);
  reader.Read("bottomUI", bottomUI);
}

void TopUI::Awake() {
  PlaceOnScreen(Utility::IsNotchScreen());
  listeners_.On(EVENT_TYPE::SHOW_HINT, onEvent::Bind<&TopUI::OnShowHint>(this));
  listeners_.On(EVENT_TYPE::HIDE_HINT, onEvent::Bind<&TopUI::OnHideHint>(this));
  listeners_.On(EVENT_TYPE::SET_POINT, onEvent::Bind<&TopUI::OnPointChanged>(this));
  listeners_.On(EVENT_TYPE::BUILD_CURRENT_CUT, onEvent::Bind<&TopUI::OnLoadCut>(this));
}

void TopUI::Start() {
  HideHint();
  // Before the first cut the bar shows its buttons; the cuts decide on the meter.
  SetActive(hpBar, false);
  SetActive(bottomUI, true);
}

void TopUI::OnDestroy() {
  listeners_.OffAll();
}

void TopUI::PlaceOnScreen(bool notched) {
  if (notched) node().SetAnchoredPosition({0.0f, -kNotchDrop});
}

void TopUI::Dispatch(EVENT_TYPE eventType) {
  EventManager::getInstance().dispatchEvent(eventType, this);
}

// ---- hint banner ----

void TopUI::OnShowHint(EVENT_TYPE, Object*, const EventArg& param) {
  GuardedStep(*this, "SHOW_HINT", [&] {
    const std::string& key = param.AsString();
    if (Animator* animator = hintAnimator.get()) {
      animator->node().SetActive(true);
      animator->ResetTrigger(kShowTrigger);
      animator->SetTrigger(kShowTrigger);
      animator->Update(0.0);
    }
    if (HintDivBox* strip = hintDivBox.get()) strip->node().SetActive(true);
    if (Text* body = hintBody.get()) {
      body->SetText(GameManager::getInstance().GetTextByKey(kHintKeyPrefix + key));
    }
  });
}

void TopUI::OnHideHint(EVENT_TYPE, Object*, const EventArg&) {
  HideHint();
}

void TopUI::HideHint() {
  Animator* animator = hintAnimator.get();
  if (animator) animator->Update(0.0);
  if (Text* body = hintBody.get()) body->SetText("");
  if (animator) animator->node().SetActive(false);
  if (HintDivBox* strip = hintDivBox.get()) {
    strip->node().SetActive(false);
    strip->ResetPosition();
  }
}

// ---- suspicion meter ----

int TopUI::TableEntry(const std::vector<int>& table, int chapterIndex, const char* name) {
  const int* entry = CheckedAt(table, chapterIndex);
  if (entry == nullptr) {
    throw std::out_of_range("chapter index " + std::to_string(chapterIndex) + " has no " + name +
                            " (chapter indices 0-" + std::to_string(table.size() - 1) + ")");
  }
  return *entry;
}

int TopUI::GameOverCut(int chapterIndex) const {
  const int target = TableEntry(endPoint, chapterIndex, "game-over cut");
  if (chapterIndex != GameManager::kSideChapterIndex) return target;
  GameManager& game = GameManager::getInstance();
  const std::string& background = game.GetTargetCutBgIndex(game.GetCurrentCutIndex());
  for (const SideChapterEnd& end : kSideChapterEnds) {
    if (background == end.background) return end.cut;
  }
  return target;
}

void TopUI::OnPointChanged(EVENT_TYPE, Object*, const EventArg& param) {
  GuardedStep(*this, "SET_POINT", [&] {
    const int change = param.AsInt();
    const int chapterIndex = GameManager::getInstance().ChapterIndex();
    // Only the first chapter's interrogation is a lesson: after it any
    // "Point" empties a full meter at once.
    const int points = ChangedPoints(Record().suspicionPoint, chapterIndex == 0 ? change : -100);
    // Made before anything changes, so that a passage that does not exist
    // leaves the meter as it was.
    const Action gameOver = points <= 0 ? Pagination::Jump(GameOverCut(chapterIndex)) : nullptr;
    if (change < 0) {
      Dispatch(EVENT_TYPE::SHAKE_CAM);
      if (SuspicionUI* gauge = suspicionUI.get()) gauge->OnHit();
    }
    Record().suspicionPoint = points;
    if (gameOver) {
      // What the current cut enrolled for the next tap no longer applies.
      Dispatch(EVENT_TYPE::CLEAR_TOUCH_EVENT);
      (*gameOver)();
    }
    Dispatch(EVENT_TYPE::UPDATE_SUSPICION);
  });
}

void TopUI::OnLoadCut(EVENT_TYPE, Object*, const EventArg& param) {
  GuardedStep(*this, "BUILD_CURRENT_CUT", [&] {
    Dispatch(EVENT_TYPE::UPDATE_SUSPICION);
    if (param.As<Cut>() == nullptr) return;
    GameManager& game = GameManager::getInstance();
    const int chapterIndex = game.ChapterIndex();
    const int cutIndex = game.GetCurrentCutIndex();
    const int first = TableEntry(visibleStart, chapterIndex, "meter start");
    const int last = TableEntry(visibleEnd, chapterIndex, "meter end");
    if (Utility::isWithin(cutIndex, first, last)) {
      SetActive(hpBar, true);
      HideHint();
      // The side chapter keeps its buttons beside the meter.
      if (!game.IsSideChapter()) SetActive(bottomUI, false);
      return;
    }
    // On the game-over passage itself an empty meter stays as it is.
    if (cutIndex < TableEntry(endPoint, chapterIndex, "game-over cut") ||
        Record().suspicionPoint > 0) {
      SetActive(hpBar, false);
      SetActive(bottomUI, true);
    }
  });
}

}  // namespace cutline
