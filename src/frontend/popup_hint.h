#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/weak_ref.h"
#include "frontend/hint_data.h"

namespace cutline {

class Button;
class PopupHintDetail;
class VerticalLayoutGroup;

// The hint offer of the game screen: after each watched rewarded ad it
// gives one hint towards an evidence of this chapter the player has not
// found, the most urgent first, never the same hint twice in one visit of
// the game screen, and can show the last one again while it still helps.
class PopupHint : public Behaviour {
 public:
  void Open();
  void Close();
  void UpdateView();
  // Forgets the last hint once it no longer helps.
  void CheckLastHintFound();
  bool IsHintEvidenceAcquired() const;
  std::vector<const HintData*> GetAvailableHints() const;
  bool IsAvailableHintExist() const { return !GetAvailableHints().empty(); }
  static const HintData* SelectHint(const std::vector<const HintData*>& available);
  void SetNextHint();
  void OpenLastHint();

  // Buttons, the ad's reward and the detail view's back action.
  void OnClickBack();
  void OnClickShowReward();
  void OnRewarded();
  void OnClickDetailBack();

  const std::vector<HintData>& hints() const { return hintDatas; }
  const HintData* lastHint() const { return _lastHint; }

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;

 private:
  std::vector<HintData> hintDatas;
  std::vector<const HintData*> _alreadyShown;
  WeakRef<VerticalLayoutGroup> mainRoot;
  WeakRef<Node> hintRoot;
  WeakRef<Button> buttonWatchAd;
  WeakRef<Button> buttonBack;
  WeakRef<Button> buttonOpenLast;
  WeakRef<PopupHintDetail> _popupHintDetail;
  const HintData* _lastHint = nullptr;
};

}  // namespace cutline
