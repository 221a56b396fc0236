/*
 * Picks and shows hints in exchange for rewarded ads. A rewarded ad leads to OnRewarded, which
 * chooses the next hint through GetAvailableHints and SelectHint, fills the detail view and opens
 * it; leaving that view runs UpdateView, which drops the hint if it no longer helps. _lastHint and
 * _alreadyShown point into hintDatas, so that vector must not grow or be reordered once a hint has
 * been given.
 */
#include "frontend/popup_hint.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/button.h"
#include "engine/layout_reader.h"
#include "engine/vertical_layout_group.h"
#include "frontend/ad_network_manager.h"
#include "frontend/popup_hint_detail.h"
#include "frontend/splash_scene.h"

namespace cutline {

namespace {

const UserData& Record() {
  return GameManager::getInstance().GetLocalDataHandler().GetUserData();
}

// Hints count chapters from 1.
int32_t CurrentChapter() {
  return Record().chapterIndex + 1;
}

}  // namespace

void PopupHint::Deserialize(LayoutReader& reader) {
  for (LayoutReader& entry : reader.Objects("hintDatas")) {
    hintDatas.emplace_back().Deserialize(entry);
  }
  reader.Read("mainRoot", mainRoot);
  reader.Read("hintRoot", hintRoot);
  reader.Read("buttonWatchAd", buttonWatchAd);
  reader.Read("buttonBack", buttonBack);
  reader.Read("buttonOpenLast", buttonOpenLast);
  reader.Read("_popupHintDetail", _popupHintDetail);
}

void PopupHint::Awake() {
  if (buttonWatchAd) buttonWatchAd->onClick.AddListener(*this, [this] { OnClickShowReward(); });
  if (buttonBack) buttonBack->onClick.AddListener(*this, [this] { OnClickBack(); });
  if (buttonOpenLast) buttonOpenLast->onClick.AddListener(*this, [this] { OpenLastHint(); });
  if (_popupHintDetail) _popupHintDetail->OnEventBack = [this] { OnClickDetailBack(); };
}

void PopupHint::Open() {
  PopIn(node());
  if (hintRoot) hintRoot->SetActive(false);
  UpdateView();
}

void PopupHint::Close() {
  node().SetActive(false);
}

void PopupHint::UpdateView() {
  // The last hint is checked first, because the visibility of the open-last button depends on
  // _lastHint. The column is arranged at the end, after the button was switched.
  CheckLastHintFound();
  if (buttonOpenLast) buttonOpenLast->node().SetActive(_lastHint != nullptr);
  if (mainRoot) mainRoot->Arrange();
}

void PopupHint::CheckLastHintFound() {
  if (IsHintEvidenceAcquired()) _lastHint = nullptr;
}

bool PopupHint::IsHintEvidenceAcquired() const {
  if (_lastHint == nullptr) return false;
  // A hint of another chapter counts as acquired, whatever evidence the player holds, so it is
  // forgotten when the chapter changes.
  if (_lastHint->chapter != CurrentChapter()) return true;
  return Record().hasEvidence(_lastHint->id);
}

std::vector<const HintData*> PopupHint::GetAvailableHints() const {
  const std::string lastMsg = _lastHint ? _lastHint->Msg() : std::string();
  std::vector<const HintData*> available;
  for (const HintData& hint : hintDatas) {
    if (hint.chapter != CurrentChapter() || Record().hasEvidence(hint.id)) continue;
    if (std::find(_alreadyShown.begin(), _alreadyShown.end(), &hint) != _alreadyShown.end()) {
      continue;
    }
    // Hints with the same sentence count as one.
    if (_lastHint && hint.Msg() == lastMsg) continue;
    available.push_back(&hint);
  }
  return available;
}

const HintData* PopupHint::SelectHint(const std::vector<const HintData*>& available) {
  const HintData* chosen = nullptr;
  for (const HintData* hint : available) {
    // The lowest priority number wins, and the strict comparison keeps the earlier hint on a tie:
    // priorities 3, 1, 1 give the second hint. An empty list gives null.
    if (chosen == nullptr || hint->priority < chosen->priority) chosen = hint;
  }
  return chosen;
}

void PopupHint::SetNextHint() {
  _lastHint = SelectHint(GetAvailableHints());
  if (_lastHint) _alreadyShown.push_back(_lastHint);
}

void PopupHint::OpenLastHint() {
  if (_popupHintDetail) _popupHintDetail->Open();
}

void PopupHint::OnClickBack() {
  Close();
}

void PopupHint::OnClickShowReward() {
  AdNetworkManager* ads = AdNetworkManager::Instance();
  if (ads == nullptr) return;
  // The popup may be destroyed while the ad plays, so the callback holds it weakly and then does
  // nothing.
  ads->ShowRewardAd("", [self = WeakRef<PopupHint>(this)](bool rewarded) {
    if (rewarded && self) self->OnRewarded();
  });
}

void PopupHint::OnRewarded() {
  // This check ensures that SetNextHint finds a hint, so _lastHint can be dereferenced below.
  if (!IsAvailableHintExist()) return;
  SetNextHint();
  if (_popupHintDetail) {
    _popupHintDetail->SetHint(*_lastHint);
    _popupHintDetail->Open();
  }
  SplashScene::isRewarded = true;
}

void PopupHint::OnClickDetailBack() {
  if (_popupHintDetail) _popupHintDetail->Close();
  UpdateView();
}

}  // namespace cutline
