/*
 * Creates the stage's backgrounds from templates, shows one at a time and keeps their item states
 * in the user data. A background's number is its place in backgroundList, and events, the room
 * table and the saved states all rely on it. Awake builds the list and then starts listening, and
 * Start restores the saved states. SHOW_BACKGROUND swaps the current background and sends events
 * that update the exit button, the room and the hint button.
 */
#include "stage/background_builder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "content/checked_at.h"
#include "core/game_manager.h"
#include "core/room.h"
#include "engine/guarded_step.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "stage/background_avatar.h"
#include "stage/item_avatar.h"

namespace cutline {

namespace {

struct RoomBackground {
  int background;
  Room room;
};

// Several backgrounds may share a room: 8 and 11 are both ROOM_SEO. A background not listed here
// leaves the last visit as it was.
constexpr RoomBackground kRooms[] = {
    {3, LIVINGROOM}, {6, ROOM_LEE},  {8, ROOM_SEO}, {11, ROOM_SEO}, {9, BATHROOM},
    {10, ROOM_KIM},  {12, ROOM_KIM}, {13, KITCHEN}, {14, VERANDA},
};

// Returns a reference, so assigning to itemStateData through it changes the game's own record.
UserData& Record() {
  return GameManager::getInstance().GetLocalDataHandler().GetUserData();
}

// The room recorded as the last visited for a background, or -1.
int RoomOf(int background) {
  for (const RoomBackground& entry : kRooms) {
    if (entry.background == background) return entry.room;
  }
  return -1;
}

}  // namespace

void BackgroundBuilder::Deserialize(LayoutReader& reader) {
  reader.Read("backgroundTemplateList", backgroundTemplateList);
}

void BackgroundBuilder::Awake() {
  for (size_t number = 0; number < backgroundTemplateList.size(); ++number) {
    // Declared outside the guarded step so that it is still null if the step fails before finding
    // the component.
    BackgroundAvatar* background = nullptr;
    // A template that cannot be made leaves its number empty; the others keep theirs.
    GuardedStep(*this, "background " + std::to_string(number), [&] {
      Node& instance = runtime().Instantiate(*backgroundTemplateList[number], &node());
      instance.SetLocalScale({1.0f, 1.0f});
      instance.SetLocalPosition({0.0f, 0.0f});
      background = instance.GetComponent<BackgroundAvatar>();
      if (background == nullptr) {
        throw std::invalid_argument("the template " + instance.name() + " has no BackgroundAvatar");
      }
    });
    // Runs after a failure too: a null entry holds the place, so later backgrounds keep the
    // numbers that events and saves use.
    backgroundList.emplace_back(background);
  }
  Listen();
}

void BackgroundBuilder::Start() {
  // ApplyItemData walks each background's interactionList, which BackgroundAvatar fills in its
  // Awake, so it must not run before that.
  GuardedStep(*this, "restoring the item states", [&] { ApplyItemData(); });
}

void BackgroundBuilder::OnDestroy() {
  listeners_.OffAll();
}

void BackgroundBuilder::Listen() {
  using B = BackgroundBuilder;
  listeners_.On(EVENT_TYPE::SHOW_BACKGROUND, onEvent::Bind<&B::OnShowBackGround>(this));
  listeners_.On(EVENT_TYPE::LOCK_EXIT, onEvent::Bind<&B::OnLock>(this));
  listeners_.On(EVENT_TYPE::UPDATE_ITEM_STATE, onEvent::Bind<&B::OnUpdateItemStateData>(this));
  listeners_.On(EVENT_TYPE::GRAYSCALE, onEvent::Bind<&B::OnGrayScale>(this));
  listeners_.On(EVENT_TYPE::GRAYSCALE_OFF, onEvent::Bind<&B::OnGrayScaleOff>(this));
  listeners_.On(EVENT_TYPE::CHAPTER_END, onEvent::Bind<&B::OnChapterEnd>(this));
}

void BackgroundBuilder::Dispatch(EVENT_TYPE eventType, const EventArg& param) {
  EventManager::getInstance().dispatchEvent(eventType, this, param);
}

// ---- saved states ----

void BackgroundBuilder::ApplyItemData() {
  const std::vector<ItemStateList>& saved = Record().itemStateData;
  // Saved data and templates may differ in length, so only the shared part is restored. With 3
  // saved states and 5 spots, the first 3 are set and the other 2 keep theirs. Matching is by
  // position alone, so reordering templates or spots would give states to the wrong ones.
  const size_t backgrounds = std::min(saved.size(), backgroundList.size());
  for (size_t b = 0; b < backgrounds; ++b) {
    BackgroundAvatar* background = backgroundList[b].get();
    if (background == nullptr) continue;
    const std::vector<ItemState>& states = saved[b].stateList;
    const auto& avatars = background->GetInteractionList();
    const size_t count = std::min(states.size(), avatars.size());
    for (size_t i = 0; i < count; ++i) {
      if (ItemAvatar* avatar = avatars[i].get()) avatar->ApplyData(states[i]);
    }
  }
}

void BackgroundBuilder::OnUpdateItemStateData(EVENT_TYPE, Object*, const EventArg&) {
  GuardedStep(*this, "UPDATE_ITEM_STATE", [&] {
    std::vector<ItemStateList> states;
    states.reserve(backgroundList.size());
    for (const auto& background : backgroundList) {
      // A missing background saves an empty list, which keeps the later ones at their own numbers.
      states.push_back(background ? background->GetItemStateList() : ItemStateList{});
    }
    // The new list is complete before it replaces the old one, so a failure while collecting
    // leaves the record unchanged.
    Record().itemStateData = std::move(states);
  });
}

// ---- showing ----

void BackgroundBuilder::OnShowBackGround(EVENT_TYPE, Object*, const EventArg& param) {
  GuardedStep(*this, "SHOW_BACKGROUND", [&] {
    const int number = param.AsInt();
    const WeakRef<BackgroundAvatar>* entry = CheckedAt(backgroundList, number);
    BackgroundAvatar* background = entry ? entry->get() : nullptr;
    // Checked before anything is changed, so a bad number leaves the present background on show
    // and the last visit untouched.
    if (background == nullptr) {
      throw std::out_of_range("background " + std::to_string(number) + " does not exist (" +
                              std::to_string(backgroundList.size()) + " backgrounds)");
    }
    if (BackgroundAvatar* shown = currentBackground_.get()) shown->node().SetActive(false);
    if (int room = RoomOf(number); room >= 0) GameManager::getInstance().SetLastVisit(room);
    // Must come before the activation below: BackgroundAvatar::Start hides its node unless it is
    // already the current background.
    currentBackground_ = background;
    background->node().SetActive(true);
    // The spots choose their look on every showing, so story changes made while the background was
    // hidden appear now.
    background->Init();
    Dispatch(EVENT_TYPE::SET_EXIT_BUTTON, background->GetIsExitable());
    Dispatch(EVENT_TYPE::UPDATE_ROOM);
    // This background gets the hint button regardless of kHintBackgrounds, and its room map is
    // refreshed first.
    if (number == kRoomMapBackground) {
      background->RefreshRoomMap();
      Dispatch(EVENT_TYPE::SHOW_HINT_BUTTON);
    } else if (std::ranges::find(kHintBackgrounds, number) != std::end(kHintBackgrounds)) {
      Dispatch(EVENT_TYPE::SHOW_HINT_BUTTON);
    } else {
      Dispatch(EVENT_TYPE::HIDE_HINT_BUTTON);
    }
  });
}

void BackgroundBuilder::OnLock(EVENT_TYPE, Object*, const EventArg&) {
  // The lock is stored in the background, so showing it again still sends false for the exit
  // button. With no current background only the button is switched off.
  if (BackgroundAvatar* background = currentBackground_.get()) background->SetIsExitable(false);
  Dispatch(EVENT_TYPE::SET_EXIT_BUTTON, false);
}

void BackgroundBuilder::OnChapterEnd(EVENT_TYPE, Object*, const EventArg&) {
  if (backgroundList.empty()) return;
  // Only background 0 is opened again, and no event is sent here; the exit button follows when
  // that background is next shown.
  if (BackgroundAvatar* first = backgroundList.front().get()) first->SetIsExitable(true);
}

// Acts on the Image beside the current background's component; with no current background or no
// Image it does nothing.
void BackgroundBuilder::SetGreyscale(bool greyscale) {
  BackgroundAvatar* background = currentBackground_.get();
  if (background == nullptr) return;
  if (Image* image = background->GetComponent<Image>()) image->SetGreyscale(greyscale);
}

void BackgroundBuilder::OnGrayScale(EVENT_TYPE, Object*, const EventArg&) {
  SetGreyscale(true);
}

void BackgroundBuilder::OnGrayScaleOff(EVENT_TYPE, Object*, const EventArg&) {
  SetGreyscale(false);
}

}  // namespace cutline
