/*
 * Drives a tablet as a set of screens indexed by STATE, with SetState activating the one that
 * matches. Start locks it, fills the lists and chat rooms from the content table, then hides it.
 * The right code leads from LOCK to HOME, and ON_APP_LAUNCHED from there to an app's screen. Touch
 * handlers open views inside a screen and report finds through OnItemInteraction; OnBack closes
 * such a view before it leaves the screen.
 */
#include "scenes/tablet.h"

#include <algorithm>
#include <stdexcept>

#include "content/checked_at.h"
#include "core/game_manager.h"
#include "engine/animator.h"
#include "engine/guarded_step.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/vertical_layout_group.h"
#include "hud/ui_sound.h"
#include "scenes/chat_log.h"
#include "scenes/scene_story.h"
#include "scenes/tablet_app.h"
#include "scenes/tablet_content_figure.h"

namespace cutline {

namespace {

// From this chapter index on the album shows its later pictures and the
// messenger has nothing new.
constexpr int kLaterChapter = 2;
constexpr std::string_view kPhotoView = "view";
// What chapter index 2 hands over instead: chat rooms 1 and 2 (103 + room),
// photos 0 and 2.
constexpr int kNewsChatRoomItem = 103;
constexpr int kLaterFirstPhotoItem = 106;
constexpr int kLaterThirdPhotoItem = 107;

const InteractionContentTable& Contents() {
  return GameManager::getInstance().GetTableHandler().GetInteractionContentTable();
}

}  // namespace

void Tablet::Deserialize(LayoutReader& reader) {
  reader.Pictures("passwordSprites", passwordSprites);
  reader.Read("passwordImages", passwordImages);
  reader.Read("chatLogTemplates", chatLogTemplates);
  reader.Read("chatRooms", chatRooms);
  reader.Read("chatRoomTemplate", chatRoomTemplate);
  reader.Read("photoPrev", photoPrev);
  reader.Picture("after", after);
  reader.Picture("after_s", after_s);
  reader.Read("screens", screens);
  reader.Read("memoBody", memoBody);
  reader.Read("memoImage", memoImage);
  reader.Read("searchMain", searchMain);
  reader.Read("searchDetail", searchDetail);
  reader.Read("searchResult", searchResult);
  reader.Read("photoDetail", photoDetail);
  reader.Read("photoScreenAnimator", photoScreenAnimator);
  reader.Read("newMessageAlert", newMessageAlert);
  // Screen and SetState use the STATE value as the index here, so the list must follow the order
  // of the enum.
  if (screens.size() != kStateCount) {
    reader.Fail("screens", "expected one screen per state (" + std::to_string(kStateCount) + ")");
  }
}

void Tablet::Awake() {
  if (passwordImages) {
    // The order of the children becomes the order of the dots; a child without an Image takes no
    // place in imageList.
    for (const auto& dot : passwordImages->children()) {
      if (auto* image = dot->GetComponent<Image>()) imageList.emplace_back(image);
    }
    passwordAnimator = passwordImages->GetComponent<Animator>();
  }
  listeners_.On(EVENT_TYPE::ON_APP_LAUNCHED, onEvent::Bind<&Tablet::OnAppLaunched>(this));
}

void Tablet::Start() {
  SetState(STATE::LOCK);
  GuardedStep(*this, "building the tablet", [&] { Init(); });
  for (int room = 0; room < kChatRooms; ++room) {
    GuardedStep(*this, "chat room " + std::to_string(room), [&] { CreateChatRoom(room); });
  }
  // Hidden last, once the screens and rooms have been built. The chat rooms are switched off
  // separately because SetState does not control them.
  node().SetActive(false);
  SetActive(chatRooms, false);
}

void Tablet::OnDestroy() {
  listeners_.OffAll();
}

// ---- building ----

template <class Get>
std::vector<TabletContentFigure*> Tablet::FillFigures(Node* screen, Get&& get,
                                                      std::string_view list) {
  // Figure i takes record i. When a record is missing the figure is logged but stays in the
  // result, so the rows after it keep their numbers.
  std::vector<TabletContentFigure*> figures;
  if (screen == nullptr) return figures;
  figures = screen->GetComponentsInChildren<TabletContentFigure>(true);
  for (size_t i = 0; i < figures.size(); ++i) {
    if (const TabletContent* record = get(static_cast<int>(i))) {
      figures[i]->Init(*record, false);
    } else {
      runtime().LogError(figures[i]->node().path() + ": the " + std::string(list) +
                         " has no record " + std::to_string(i));
    }
  }
  return figures;
}

void Tablet::Init() {
  const InteractionContentTable& contents = Contents();
  if (Node* home = Screen(STATE::HOME)) {
    for (size_t i = 0; i < home->childCount(); ++i) {
      // The number is the child's position on the home screen, so a child without a TabletApp
      // still uses one up.
      if (auto* app = home->child(i)->GetComponent<TabletApp>()) app->Init(static_cast<int>(i));
    }
  }
  FillFigures(
      Screen(STATE::CALL_LOG), [&](int i) { return contents.GetCallLog(i); }, "call log");
  for (TabletContentFigure* figure : FillFigures(
           Screen(STATE::MEMO), [&](int i) { return contents.GetMemoList(i); }, "memo list")) {
    memoArr.emplace_back(figure);
  }
  FillFigures(
      Screen(STATE::TODO), [&](int i) { return contents.GetTodoList(i); }, "to-do list");
  Node* talk = Screen(STATE::TALK);
  FillFigures(
      talk ? talk->child(0) : nullptr, [&](int i) { return contents.GetChatRoomList(i); },
      "chat room list");
}

void Tablet::CreateChatRoom(int roomIndex) {
  Node* holder = chatRooms ? chatRooms->child(0) : nullptr;
  if (holder == nullptr || chatRoomTemplate == nullptr) {
    throw std::runtime_error("no chat room template or place for the rooms");
  }
  Node& room = runtime().Instantiate(*chatRoomTemplate, holder);
  room.SetLocalPosition({0.0f, 0.0f});
  room.SetLocalScale({1.0f, 1.0f});
  const size_t first = static_cast<size_t>(roomIndex);
  // A room's entries run from its own start up to the next room's: room 3 gets entry 21 alone,
  // room 4 gets 22 to 29. The seventh number in the list closes the last room.
  for (int j = chatRoomStartIndexList.at(first); j < chatRoomStartIndexList.at(first + 1); ++j) {
    CreateChatLog(j, room);
  }
}

void Tablet::CreateChatLog(int jsonIndex, Node& parent) {
  const TabletContent* entry = Contents().GetChatLog(jsonIndex);
  // A missing entry ends the building of this room; the entries already made stay in it.
  if (entry == nullptr) {
    throw std::out_of_range("the chat log has no entry " + std::to_string(jsonIndex));
  }
  ChatLog::Create(runtime(), chatLogTemplates, *entry, parent, false, 1.0f);
}

// ---- screens ----

Node* Tablet::Screen(STATE screen) const {
  const WeakRef<Node>* found = CheckedAt(screens, static_cast<int>(screen));
  return found ? found->get() : nullptr;
}

int Tablet::ChapterIndex() {
  return GameManager::getInstance().ChapterIndex();
}

void Tablet::Click() {
  PlayUiSound("ipad_click");
}

void Tablet::SetState(STATE next) {
  // HasInstance is asked first because ChapterIndex goes through getInstance. The later pictures
  // are set again on each change of state, so a new chapter shows from the next change on.
  const bool later = GameManager::HasInstance() && ChapterIndex() >= kLaterChapter;
  if (later) {
    if (photoPrev) photoPrev->SetPicture(after_s);
    if (photoDetail) photoDetail->SetSprite(after, 0);
  }
  state = next;
  for (int i = 0; i < static_cast<int>(screens.size()); ++i) {
    SetActive(screens[static_cast<size_t>(i)], i == static_cast<int>(state));
  }
  if (state == STATE::TALK && later) SetActive(newMessageAlert, false);
}

void Tablet::OnAppLaunched(EVENT_TYPE, Object*, const EventArg& param) {
  GuardedStep(*this, "ON_APP_LAUNCHED", [&] {
    const int app = param.AsInt();
    const int first = static_cast<int>(STATE::CALENDAR);
    // App 0 is CALENDAR, value 2, and app 6 is ALBUM, value 8; app 7 would give 9, which has no
    // screen.
    if (app < 0 || app + first >= kStateCount) {
      throw std::out_of_range("no app " + std::to_string(app));
    }
    Click();
    SetState(static_cast<STATE>(app + first));
  });
}

void Tablet::Hide() {
  // Locking before the event means the tablet is at the keypad when it is next shown.
  SetState(STATE::LOCK);
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::HIDE_TABLET, this);
}

// ---- the keypad ----

void Tablet::OnPasswordInput(int number) {
  Click();
  password.push_back(std::to_string(number));
  UpdateDots();
  // Testing for exactly four starts the check on the fourth key only; a fifth key during the wait
  // makes the size 5 and starts no second one.
  if (password.size() == kCodeLength && !inputLock) StartCoroutine(CheckPassword());
}

void Tablet::UpdateDots() {
  for (size_t i = 0; i < imageList.size(); ++i) {
    if (!imageList[i]) continue;
    // After two keys, dots 0 and 1 get picture 1 and the others picture 0. The limit keeps keys
    // beyond the fourth from filling more dots.
    const int filled = i < std::min(kCodeLength, password.size()) ? 1 : 0;
    if (const std::string* picture = CheckedAt(passwordSprites, filled)) {
      imageList[i]->SetPicture(*picture);
    }
  }
}

// Keys pressed while it waits are shown but never compared: it clears them.
Routine Tablet::CheckPassword() {
  std::string code;
  // Joined before the wait, so the comparison uses the digits as they were when the check began.
  for (const std::string& digit : password) code += digit;
  inputLock = true;
  co_await Wait(kCheckSeconds);
  if (code == kUnlockCode) {
    SetState(STATE::HOME);
  } else if (passwordAnimator) {
    passwordAnimator->SetTrigger("OnWrong");
  }
  // Cleared after a right code as well as a wrong one; otherwise the size would never come back to
  // four and no later check would start.
  password.clear();
  UpdateDots();
  inputLock = false;
}

// ---- back ----

void Tablet::OnBack() {
  Click();
  // A case that closes an inner view returns and stays on its screen; one that finds none open
  // breaks out to HOME below.
  switch (state) {
    case STATE::LOCK:
    case STATE::HOME:
      Hide();
      return;
    case STATE::MEMO:
      // OnMemoTouched hides the rows together, so an inactive first row means that a memo is open.
      if (!memoArr.empty() && memoArr.front() && !memoArr.front()->node().activeSelf()) {
        for (const auto& row : memoArr) {
          if (row) row->node().SetActive(true);
        }
        if (memoImage) memoImage->node().SetActive(false);
        if (memoBody) memoBody->SetText(std::string());
        return;
      }
      break;
    case STATE::INTERNET:
      if (searchResult && searchResult->activeSelf()) {
        SetActive(searchMain, true);
        SetActive(searchDetail, false);
        SetActive(searchResult, false);
        return;
      }
      break;
    case STATE::TALK:
      if (chatRooms && chatRooms->activeSelf()) {
        chatRooms->SetActive(false);
        return;
      }
      break;
    case STATE::ALBUM:
      // The animator's own integer records whether a photo is open: OnPhotoToched sets it to 1,
      // and back returns it to 0.
      if (photoScreenAnimator && photoScreenAnimator->GetInteger(kPhotoView) == 1) {
        photoScreenAnimator->SetInteger(kPhotoView, 0);
        return;
      }
      break;
    default:
      break;
  }
  SetState(STATE::HOME);
}

// ---- contents and items ----

void Tablet::OnItemInteraction(int itemIndex) {
  HandOverItem(*this, itemIndex);
}

void Tablet::OnSearchTouched() {
  Click();
  // First of two steps: the detail opens while searchMain is left alone. OnSearchDetailTouched
  // then replaces both with the result, which is what OnBack looks for.
  SetActive(searchDetail, true);
  OnItemInteraction(kSearchItem);
  SetActive(searchResult, false);
}

void Tablet::OnSearchDetailTouched() {
  Click();
  OnItemInteraction(kSearchDetailItem);
  SetActive(searchResult, true);
  SetActive(searchMain, false);
  SetActive(searchDetail, false);
}

void Tablet::OnChatRoomTouched(int index) {
  Click();
  Node* holder = chatRooms ? chatRooms->child(0) : nullptr;
  // The room number is also the child's position in the holder, so the rooms must stay in the
  // order Start creates them.
  if (holder == nullptr || index < 0 || static_cast<size_t>(index) >= holder->childCount()) {
    runtime().LogError(node().path() + ": no chat room " + std::to_string(index));
    return;
  }
  chatRooms->SetActive(true);
  for (size_t i = 0; i < holder->childCount(); ++i) {
    holder->child(i)->SetActive(static_cast<int>(i) == index);
  }
  if (auto* layout =
          holder->child(static_cast<size_t>(index))->GetComponent<VerticalLayoutGroup>()) {
    SortChatRoom(*layout);
  }
  // In chapter index 2 two rooms have news of their own.
  const bool news = ChapterIndex() == kLaterChapter && (index == 1 || index == 2);
  // Room 1 gives 103 + 1 = 104 in chapter index 2 and 72 + 1 = 73 in any other, later ones
  // included.
  OnItemInteraction((news ? kNewsChatRoomItem : kFirstChatRoomItem) + index);
}

void Tablet::SortChatRoom(VerticalLayoutGroup& layout) {
  layout.SetEnabled(true);
}

void Tablet::OnMemoTouched(const TabletContentFigure& figure) {
  Click();
  for (const auto& row : memoArr) {
    if (row) row->node().SetActive(false);
  }
  const std::string& body = figure.GetContent().Body();
  // A memo with an empty body shows the image instead. The text is set in both cases, so the words
  // of the memo before do not remain.
  if (memoImage) memoImage->node().SetActive(body.empty());
  if (memoBody) memoBody->SetText(body);
}

void Tablet::OnMemoRowTouched(int row) {
  const WeakRef<TabletContentFigure>* figure = CheckedAt(memoArr, row);
  // Covers both a row number outside the list and a row whose figure no longer exists.
  if (figure == nullptr || !*figure) {
    runtime().LogError(node().path() + ": no memo row " + std::to_string(row));
    return;
  }
  OnMemoTouched(**figure);
}

void Tablet::OnPhotoToched(int index) {
  Click();
  if (photoScreenAnimator) photoScreenAnimator->SetInteger(kPhotoView, 1);
  if (photoDetail) {
    if (const TabletContent* photo = Contents().GetPhoto(index)) {
      photoDetail->Init(*photo, false);
    } else {
      runtime().LogError(node().path() + ": the album has no photo " + std::to_string(index));
    }
  }
  // Photo 0 gives 83, or 106 in chapter index 2; photo 2 gives 85, or 107; photo 1 gives 84 in
  // either. The item is handed over even if the photo's record was not found.
  int item = kFirstPhotoItem + index;
  if (ChapterIndex() == kLaterChapter && index == 0) item = kLaterFirstPhotoItem;
  if (ChapterIndex() == kLaterChapter && index == 2) item = kLaterThirdPhotoItem;
  OnItemInteraction(item);
}

void Tablet::HideNewMessageAlert() {
  SetActive(newMessageAlert, false);
}

}  // namespace cutline
