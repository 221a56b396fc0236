/*
 * Runs the evidence window as a small state machine driven by events and buttons. The story's
 * events enter GET or SELECT, the list event enters SHOW, and a touched slot leads on from SHOW to
 * DETAIL or from SELECT to CONFIRM. Each view calls OnUpdate first, which hides the parts and
 * refills the grid, then switches on what it needs. state_ decides what a touch or a shared button
 * does, while selectedIndex, askedIndex_ and nowSubmit carry the pick and the question through to
 * OnSubmit.
 */
#include "investigation/evidence_ui.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/evidence.h"
#include "core/game_manager.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "hud/ui_sound.h"
#include "investigation/evidence_detail.h"
#include "investigation/evidence_slot.h"
#include "scenario/pagination.h"

namespace cutline {

namespace {

// Where the grid sits: raised while browsing, lowered under the question.
constexpr float kGridBrowsing = 14;
constexpr float kGridAsking = -29;

// Numbers below this belong to a story chapter, eight to a chapter.
constexpr int32_t kSideChapterEvidence = 32;
constexpr int32_t kEvidencePerChapter = 8;

// Gaining the first of each pair takes the second out of the collection.
constexpr std::pair<int32_t, int32_t> kReplacements[] = {{32, 19}, {34, 43}, {42, 41}, {44, 36}};

bool Holds(const std::vector<int32_t>& evidences, int32_t n) {
  return std::ranges::find(evidences, n) != evidences.end();
}

// Returned by reference: erasing and appending through it changes the list the game manager holds,
// not a copy.
std::vector<int32_t>& Collection() {
  return GameManager::getInstance().GetEvidences();
}

std::string_view CollectHead() {
  return GameManager::getInstance().IsSideChapter() ? "UI_EVIDENCE_HEAD_COLLECT_SIDE"
                                                    : "UI_EVIDENCE_HEAD_COLLECT_NORMAL";
}

}  // namespace

void EvidenceUI::Deserialize(LayoutReader& reader) {
  reader.Read("UIHead", UIHead);
  reader.Read("slots", slots);
  reader.Read("detail", detail);
  reader.Read("closeButton", closeButton);
  reader.Read("confirmButton", confirmButton);
  reader.Read("submitButton", submitButton);
  reader.Read("cancelButton", cancelButton);
}

void EvidenceUI::Awake() {
  if (slots) slotList = slots->GetComponentsInChildren<EvidenceSlot>(true);
  listeners_.On(EVENT_TYPE::GET_EVIDENCE, onEvent::Bind<&EvidenceUI::OnGetEvidence>(this));
  listeners_.On(EVENT_TYPE::SHOW_EVIDENCE_LIST,
                onEvent::Bind<&EvidenceUI::OnShowEvidenceList>(this));
  listeners_.On(EVENT_TYPE::SHOW_EVIDENCE_SELECT,
                onEvent::Bind<&EvidenceUI::OnShowEvidenceSelect>(this));
  listeners_.On(EVENT_TYPE::ON_EVIDENCE_TOUCHED,
                onEvent::Bind<&EvidenceUI::OnEvidenceTouched>(this));
  node().SetActive(false);
}

void EvidenceUI::OnDestroy() {
  listeners_.OffAll();
}

// ---- views ----

void EvidenceUI::SetHead(std::string_view key) {
  if (UIHead) UIHead->SetText(GameManager::getInstance().GetTextByKey(key));
}

void EvidenceUI::MoveGrid(float y) {
  if (slots) slots->SetLocalPosition({0, y});
}

void EvidenceUI::OnUpdate() {
  node().SetActive(true);
  if (detail) detail->node().SetActive(false);
  for (const WeakRef<Node>* part :
       {&slots, &closeButton, &confirmButton, &submitButton, &cancelButton}) {
    SetActive(*part, false);
  }
  // Cleared first because the fill below may stop short: with 3 evidences and 8 slots, slots 3 to
  // 7 would keep their earlier pictures.
  for (EvidenceSlot* slot : slotList) slot->Init();
  const std::vector<int32_t>& evidences = Collection();
  if (evidences.size() > slotList.size()) {
    runtime().LogError("a collection of " + std::to_string(evidences.size()) +
                       " evidences for a grid of " + std::to_string(slotList.size()) +
                       " slots: the rest is not shown");
  }
  for (size_t i = 0; i < evidences.size() && i < slotList.size(); ++i) {
    slotList[i]->SetSlot(evidences[i]);
  }
}

// Relies on OnEvidenceTouched having stored selectedIndex. The grid stays hidden here, so the way
// back is OnConfirm, which opens the list again.
void EvidenceUI::ShowDetail() {
  state_ = STATE::DETAIL;
  OnUpdate();
  if (detail) detail->node().SetActive(true);
  SetActive(confirmButton, true);
  SetHead(CollectHead());
  if (detail) detail->Set(selectedIndex);
}

// Leaves askedIndex_ and nowSubmit alone: OnSubmit compares the pick with nowSubmit, and OnClose
// asks askedIndex_ again.
void EvidenceUI::ShowConfirm() {
  state_ = STATE::CONFIRM;
  OnUpdate();
  if (detail) detail->node().SetActive(true);
  SetActive(submitButton, true);
  SetActive(cancelButton, true);
  SetHead("UI_EVIDENCE_HEAD_ASK");
  if (detail) detail->Set(selectedIndex);
}

void EvidenceUI::HideUI() {
  // Only the window closing on the medicine just gained moves the story on:
  // a refused request of it must not make a later close jump back.
  if (lastGet == kMedicineEvidence && state_ == STATE::GET) {
    // Cleared before the jump so that one gain moves the story once.
    lastGet = 0;
    (*Pagination::Jump(kMedicineCut))();
  }
  node().SetActive(false);
}

// ---- the story's requests ----

bool EvidenceUI::IsRefused(int32_t n, const std::vector<int32_t>& evidences) {
  // Of the replaced evidences only these two never come back.
  if (n == kMedicineEvidence && Holds(evidences, 32)) return true;
  // Integer division gives the chapter index a number belongs to: 19 / 8 + 1 is 3, so the medicine
  // is refused unless ChapterIndex() is 3. Numbers from 32 on skip this test.
  if (n < kSideChapterEvidence &&
      n / kEvidencePerChapter + 1 != GameManager::getInstance().ChapterIndex()) {
    return true;
  }
  if (Holds(evidences, n)) return true;
  // 41 and 43 have no such rule, so they can be gained again after 42 or 34 took them out.
  return n == 36 && Holds(evidences, 44);
}

void EvidenceUI::OnGetEvidence(EVENT_TYPE, Object*, const EventArg& param) {
  const std::optional<int32_t> number = param.AsNumber();
  if (!number) {
    runtime().LogError("GET_EVIDENCE with " + param.Describe() +
                       ", not an evidence number: ignored");
    return;
  }
  const int32_t n = *number;
  // Set before the refusal test, so GetLastGet reports the last number asked for, whether or not
  // it was added.
  lastGet = n;
  std::vector<int32_t>& evidences = Collection();
  if (IsRefused(n, evidences)) return;
  if (n == kSilentEvidence) {
    // Returns before OnUpdate, so no window opens and state_ stays as it was; CHECK_EVIDENCE is
    // not sent either, since it follows the confirm button.
    evidences.push_back(n);
    return;
  }
  state_ = STATE::GET;
  OnUpdate();
  if (detail) detail->node().SetActive(true);
  SetActive(confirmButton, true);
  PlayUiSound("ui_evidence_get3");
  SetHead(GameManager::getInstance().IsSideChapter() ? "UI_EVIDENCE_HEAD_FIND_SIDE"
                                                     : "UI_EVIDENCE_HEAD_FIND_NORMAL");
  if (detail) detail->Set(n);
  // The slots were filled before this change to the collection, but the grid is hidden in this
  // view and the next one refills it.
  for (const auto& [gained, replaced] : kReplacements) {
    if (n == gained) std::erase(evidences, replaced);
  }
  evidences.push_back(n);
}

void EvidenceUI::OnShowEvidenceList(EVENT_TYPE, Object*, const EventArg&) {
  PlayUiSound("common_popup");
  MoveGrid(kGridBrowsing);
  state_ = STATE::SHOW;
  OnUpdate();
  SetActive(slots, true);
  SetActive(closeButton, true);
  SetHead(CollectHead());
}

void EvidenceUI::OnShowEvidenceSelect(EVENT_TYPE, Object*, const EventArg& param) {
  const std::optional<int32_t> number = param.AsNumber();
  if (!number) {
    runtime().LogError("SHOW_EVIDENCE_SELECT with " + param.Describe() +
                       ", not an evidence number: no question asked");
    return;
  }
  // The continue offer after a wrong answer comes back to this point.
  GameManager::getInstance().SaveJson(GameManager::kLastSelectPointKey);
  PlayUiSound("common_popup");
  MoveGrid(kGridAsking);
  state_ = STATE::SELECT;
  OnUpdate();
  SetActive(slots, true);
  // Kept apart from nowSubmit so that cancelling can ask again even when the table has no record.
  askedIndex_ = *number;
  nowSubmit = GameManager::getInstance().GetTableHandler().GetEvidenceTable().Find(askedIndex_);
  if (nowSubmit == nullptr) {
    // Still asked, so that the story goes on: no answer is the right one.
    runtime().LogError("evidence " + std::to_string(askedIndex_) +
                       " is not in the evidence table: its question has no text");
  }
  if (UIHead) UIHead->SetText(nowSubmit ? nowSubmit->Question() : std::string());
}

void EvidenceUI::OnEvidenceTouched(EVENT_TYPE, Object*, const EventArg& param) {
  if (param.kind() != EventArg::Kind::Int) {
    runtime().LogError("ON_EVIDENCE_TOUCHED without an evidence number: ignored");
    return;
  }
  PlayUiSound("common_btn");
  // The detail view's own slot sends this event too; in GET, DETAIL or CONFIRM the touch just
  // plays the sound and stores the number.
  selectedIndex = param.AsInt();
  if (state_ == STATE::SHOW) {
    ShowDetail();
  } else if (state_ == STATE::SELECT) {
    ShowConfirm();
  }
}

// ---- buttons ----

void EvidenceUI::OnConfirm() {
  if (state_ == STATE::DETAIL) {
    PlayUiSound("common_btn_2");
    // This window listens to the event itself: OnShowEvidenceList rebuilds the grid and returns to
    // SHOW.
    EventManager::getInstance().dispatchEvent(EVENT_TYPE::SHOW_EVIDENCE_LIST, this);
  } else if (state_ == STATE::GET) {
    PlayUiSound("common_btn");
    // Hiding comes first, so after gaining the medicine the jump to its cut runs before
    // CHECK_EVIDENCE goes out.
    HideUI();
    EventManager::getInstance().dispatchEvent(EVENT_TYPE::CHECK_EVIDENCE, this);
  }
}

void EvidenceUI::OnClose() {
  PlayUiSound("common_btn");
  if (state_ == STATE::CONFIRM) {
    // Asking again runs the whole of OnShowEvidenceSelect, so cancelling also saves the select
    // point anew.
    EventManager::getInstance().dispatchEvent(EVENT_TYPE::SHOW_EVIDENCE_SELECT, this,
                                              EventArg(askedIndex_));
  } else if (state_ == STATE::SHOW) {
    HideUI();
  }
}

void EvidenceUI::OnSubmit() {
  PlayUiSound("common_btn");
  if (nowSubmit != nullptr && selectedIndex == nowSubmit->index) {
    (*Pagination::Jump(nowSubmit->jump))();
  } else {
    (*Pagination::Next)();
  }
  // state_ is CONFIRM after a pick, so HideUI does not add the medicine's jump to the move made
  // above.
  HideUI();
}

}  // namespace cutline
