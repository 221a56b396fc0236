#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/event_arg.h"
#include "core/event_listeners.h"
#include "core/event_type.h"
#include "engine/behaviour.h"
#include "engine/weak_ref.h"
#include "platform/geometry.h"

namespace cutline {

class Animator;
class InteractionContentTable;
class InputField;
class Prefab;
class ScrollRect;
class TabletContent;
class TabletContentFigure;
class Text;

// Soy's laptop in her room: a login screen, then a main screen with an
// internet app (a list of pages, one page with a conversation under it)
// and a mail app (five mail lists and their mails). Reading far down some
// pages tells the story something. Its lists are filled once; it keeps its
// screen between openings, and back climbs out one level at a time until
// it closes.
class SoyLaptop : public Behaviour {
 public:
  enum class STATE { LOCK = 0, MAIN = 1, INTERNET = 2, MAIL = 3 };

  static constexpr const char* kPassword = "qemo";
  static constexpr int kMailViewCount = 5;
  static constexpr int kInternetTalkCount = 13;
  static constexpr int kMailHeadMax = 17;
  // The first mail record of each mail list view (-1: not filled) and of the
  // detail pages.
  static constexpr int kMailViewFirstRecord[kMailViewCount] = {0, 4, -1, 6, 7};
  static constexpr int kMailDetailFirstRecord = 4;
  // The two detail pages that tell the story something when read to the end.
  static constexpr int kFirstScrollPage = 0;
  static constexpr int kSecondScrollPage = 3;
  static constexpr int kOpenedMailPage = 1;
  static constexpr int kClosedRowItem = 208;
  static constexpr int kInternetPageItem = 209;
  static constexpr int kFirstScrollPageItem = 210;
  static constexpr int kOpenedMailItem = 211;
  static constexpr int kSecondScrollPageItem = 212;
  // "Near the bottom" of a scroll view, in its normalised height.
  static constexpr float kNearBottomLow = 0.05f;
  static constexpr float kNearBottomHigh = 0.2f;

  // Bus handlers.
  void OnShow(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHide(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  // The layout's buttons, rows, tabs and scroll views.
  void OnEnterPassword();
  void OnBack();
  void OnAppTouched(int state);
  void OnInternetListClicked(bool enterable);
  void SetMailView(int viewIndex);
  void ShowMailDetail(int index);
  void OnScroll(Vec2 position);

  STATE GetState() const { return currentState; }
  int32_t GetDepth() const { return depth; }
  bool GetScrollFlag() const { return scrollFlag; }

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetState(STATE state);
  void ShowInternetList();
  using RecordAt = const TabletContent* (InteractionContentTable::*)(int) const;
  void FillLists();
  // Shows records from `firstRecord` on in the rows below `list` (heads cut
  // short when `shorten`); the first record the contents lack, if any.
  std::optional<int> FillRows(Node& list, int firstRecord, RecordAt recordAt, bool shorten);
  void CreateChatLog(int jsonIndex, Node& parent);
  bool MailPageShown(int page) const;

  WeakRef<InputField> passwordInput;
  std::vector<WeakRef<Node>> Screen;
  STATE currentState = STATE::LOCK;
  WeakRef<Node> internetLists;
  WeakRef<Node> internetDetail;
  WeakRef<ScrollRect> mailScrollRect;
  WeakRef<Node> internetTalkParent;
  WeakRef<Node> detailBackground;
  std::vector<const Prefab*> chatLogTemplates;
  std::vector<WeakRef<Node>> mailViewList;
  std::vector<WeakRef<TabletContentFigure>> mailDetail;
  WeakRef<Text> mailHeadText;
  int32_t depth = 0;
  bool scrollFlag = false;
  WeakRef<Animator> lapTopLoginAnimator;
  EventListeners listeners_;
};

}  // namespace cutline
