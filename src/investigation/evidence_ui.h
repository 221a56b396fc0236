#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class Evidence;
class EvidenceDetail;
class EvidenceSlot;
class Text;

// The evidence window over the game screen. It shows an evidence when the
// story hands it over, lets the player browse the chapter's collection and
// read each entry, and runs the submission: the story asks a question, the
// player picks one evidence and presents it; the right one moves the story
// to the cut the question names, any other on to the next cut.
class EvidenceUI : public Behaviour {
 public:
  // What the window is doing. Hiding leaves it as it was.
  enum class STATE { HIDE = 0, GET = 1, SHOW = 2, DETAIL = 3, SELECT = 4, CONFIRM = 5 };

  // Gaining hands over no picture for these: the last reply of chapter 5
  // goes into the collection silently.
  static constexpr int32_t kSilentEvidence = 31;
  // Closing the window on the cat's medicine moves the story on to the
  // cut where the player gives it.
  static constexpr int32_t kMedicineEvidence = 19;
  static constexpr int kMedicineCut = 111;

  void OnGetEvidence(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnShowEvidenceList(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnShowEvidenceSelect(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnEvidenceTouched(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  // Bound to the buttons: close and cancel share OnClose.
  void OnClose();
  void OnConfirm();
  void OnSubmit();

  // Shows the window with every part hidden and the slots filled from the
  // collection, the first step of every view.
  void OnUpdate();
  void ShowDetail();
  void ShowConfirm();
  void HideUI();

  STATE state() const { return state_; }
  int32_t GetSelectedIndex() const { return selectedIndex; }
  int32_t GetLastGet() const { return lastGet; }
  const std::vector<EvidenceSlot*>& GetSlotList() const { return slotList; }

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Whether a gain of `n` is refused: a superseded one, one of another
  // chapter, or one already held.
  static bool IsRefused(int32_t n, const std::vector<int32_t>& evidences);
  void SetHead(std::string_view key);
  void MoveGrid(float y);

  STATE state_ = STATE::HIDE;
  WeakRef<Text> UIHead;
  WeakRef<Node> slots;
  std::vector<EvidenceSlot*> slotList;
  WeakRef<EvidenceDetail> detail;
  WeakRef<Node> closeButton;
  WeakRef<Node> confirmButton;
  WeakRef<Node> submitButton;
  WeakRef<Node> cancelButton;
  int32_t selectedIndex = 0;
  // The question being asked: its number, and its record when the table
  // has one.
  int32_t askedIndex_ = 0;
  const Evidence* nowSubmit = nullptr;
  int32_t lastGet = 0;
  EventListeners listeners_;
};

}  // namespace cutline
