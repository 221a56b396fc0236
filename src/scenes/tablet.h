#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/event_arg.h"
#include "core/event_listeners.h"
#include "core/event_type.h"
#include "engine/behaviour.h"
#include "engine/routine.h"
#include "engine/weak_ref.h"

namespace cutline {

class Animator;
class Image;
class Prefab;
class TabletContentFigure;
class Text;
class VerticalLayoutGroup;

// Kim's tablet: a keypad that takes a four-digit code, then a home screen
// of seven apps (calendar, call log, memos, internet search, to-do list,
// messenger with six chat rooms, photo album). Opening some search pages,
// chat rooms and photos tells the story what was found. The interaction
// host shows and hides it; its own back button asks the host to hide it.
class Tablet : public Behaviour {
 public:
  enum class STATE { LOCK, HOME, CALENDAR, CALL_LOG, MEMO, INTERNET, TODO, TALK, ALBUM };
  static constexpr int kStateCount = 9;
  static constexpr std::string_view kUnlockCode = "2964";
  static constexpr size_t kCodeLength = 4;
  static constexpr double kCheckSeconds = 0.3;
  static constexpr int kChatRooms = 6;
  // Items handed to the story.
  static constexpr int kSearchItem = 69;
  static constexpr int kSearchDetailItem = 70;
  static constexpr int kFirstChatRoomItem = 72;
  static constexpr int kFirstPhotoItem = 83;

  void OnAppLaunched(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  // The layout's keypad, buttons and rows.
  void OnPasswordInput(int number);
  void OnBack();
  void OnSearchTouched();
  void OnSearchDetailTouched();
  void OnChatRoomTouched(int index);
  void OnMemoTouched(const TabletContentFigure& figure);
  // A memo row by its place in the list (what a row's button can pass).
  void OnMemoRowTouched(int row);
  void OnPhotoToched(int index);
  void OnItemInteraction(int itemIndex);
  void HideNewMessageAlert();
  void SortChatRoom(VerticalLayoutGroup& layout);

  void SetState(STATE next);
  // Back to the keypad, and the host hides the tablet.
  void Hide();

  STATE State() const { return state; }
  const std::vector<std::string>& Password() const { return password; }
  bool InputLocked() const { return inputLock; }

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Init();
  // Shows records 0, 1, 2 ... of one list in the figures below `screen`.
  template <class Get>
  std::vector<TabletContentFigure*> FillFigures(Node* screen, Get&& get, std::string_view list);
  void CreateChatRoom(int roomIndex);
  void CreateChatLog(int jsonIndex, Node& parent);
  void UpdateDots();
  Routine CheckPassword();
  Node* Screen(STATE screen) const;
  static int ChapterIndex();
  static void Click();

  std::vector<std::string> passwordSprites;
  std::vector<WeakRef<Image>> imageList;
  std::vector<std::string> password;
  WeakRef<Node> passwordImages;
  WeakRef<Animator> passwordAnimator;
  std::array<int, kChatRooms + 1> chatRoomStartIndexList{0, 7, 14, 21, 22, 30, 36};
  bool inputLock = false;
  std::vector<const Prefab*> chatLogTemplates;
  WeakRef<Node> chatRooms;
  const Prefab* chatRoomTemplate = nullptr;
  WeakRef<Image> photoPrev;
  std::string after;
  std::string after_s;
  STATE state = STATE::LOCK;
  std::vector<WeakRef<Node>> screens;
  WeakRef<Text> memoBody;
  WeakRef<Image> memoImage;
  std::vector<WeakRef<TabletContentFigure>> memoArr;
  WeakRef<Node> searchMain;
  WeakRef<Node> searchDetail;
  WeakRef<Node> searchResult;
  WeakRef<TabletContentFigure> photoDetail;
  WeakRef<Animator> photoScreenAnimator;
  WeakRef<Node> newMessageAlert;
  EventListeners listeners_;
};

}  // namespace cutline
