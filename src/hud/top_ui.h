#pragma once

#include <vector>

#include "core/event_listeners.h"
#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class Animator;
class HintDivBox;
class SuspicionUI;
class Text;

// The top bar of the game screen. It raises and lowers the hint banner the
// cuts ask for, and it owns the rules of the suspicion meter: it applies
// the "Point" changes (a shake and a flash for a wrong answer, the jump to
// the chapter's game-over passage once the meter is empty) and shows the
// meter in place of the button row during each chapter's interrogation.
class TopUI : public Behaviour {
 public:
  static constexpr float kNotchDrop = 60.0f;

  // The meter's tables by chapter index.
  TopUI();

  void OnShowHint(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHideHint(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnPointChanged(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnLoadCut(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  // Lowers the bar below a notch, when the screen has one.
  void PlaceOnScreen(bool notched);

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void HideHint();
  void Dispatch(EVENT_TYPE eventType);
  // The cut the story goes to when the meter empties in the current cut.
  int GameOverCut(int chapterIndex) const;
  static int TableEntry(const std::vector<int>& table, int chapterIndex, const char* name);

  WeakRef<Animator> hintAnimator;
  WeakRef<Text> hintBody;
  WeakRef<HintDivBox> hintDivBox;
  WeakRef<SuspicionUI> suspicionUI;
  WeakRef<Node> hpBar;
  WeakRef<Node> bottomUI;
  std::vector<int> endPoint;
  std::vector<int> visibleStart;
  std::vector<int> visibleEnd;

  EventListeners listeners_;
};

}  // namespace cutline
