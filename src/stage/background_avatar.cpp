/*
 * Holds one background's touchable spots and pans the picture under the finger. Awake collects the
 * spots and starts the listeners that last for its whole life; the cursor listeners run only while
 * it is enabled. Cursor events move only targetPosition, and FixedUpdate brings the node towards
 * it, while a focus event sets both at once. Spot updates run in guarded steps of their own, so
 * one failing spot does not hold up the rest.
 */
#include "stage/background_avatar.h"

#include <algorithm>
#include <stdexcept>

#include "engine/guarded_step.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "stage/background_builder.h"
#include "stage/item_avatar.h"
#include "stage/screen_metrics.h"

namespace cutline {

void BackgroundAvatar::Deserialize(LayoutReader& reader) {
  reader.Read("isExitable", isExitable);
  reader.Read("division", division);
  reader.Read("speed", speed);
  reader.Read("roomMap", roomMap);
}

void BackgroundAvatar::Awake() {
  if (division == 0) division = 1;
  // The order found here is the order of the saved states, which BackgroundBuilder matches to
  // spots by position.
  for (ItemAvatar* avatar : node().GetComponentsInChildren<ItemAvatar>()) {
    interactionList.emplace_back(avatar);
  }
  ListenForLife();
  // Wider pictures pan faster: 840 units add 0.2 to the speed, and from 1040 units on the addition
  // stays at 0.4.
  diff = std::clamp((width() - kReferenceWidth) * 0.001f, 0.0f, kMaxDiff);
}

void BackgroundAvatar::Start() {
  for (const auto& avatar : interactionList) {
    if (avatar) GuardedStep(*this, "item lookup", [&] { avatar->Init(); });
  }
  // The cut builder may already have asked for this one.
  BackgroundBuilder* builder = node().GetComponentInParent<BackgroundBuilder>();
  if (builder == nullptr || builder->currentBackground() != this) node().SetActive(false);
}

void BackgroundAvatar::OnDestroy() {
  lifeListeners_.OffAll();
  ListenWhileShown(false);
}

void BackgroundAvatar::OnEnable() {
  ListenWhileShown(true);
}

void BackgroundAvatar::OnDisable() {
  ListenWhileShown(false);
}

void BackgroundAvatar::ListenForLife() {
  // These stay on while the background is hidden, so it still follows focus changes and item swaps
  // meant for when it is shown.
  lifeListeners_.On(EVENT_TYPE::SET_FOCUS, onEvent::Bind<&BackgroundAvatar::OnFocus>(this));
  lifeListeners_.On(EVENT_TYPE::CHANGE_ITEM_INDEX,
                    onEvent::Bind<&BackgroundAvatar::OnChangeItemIndex>(this));
}

void BackgroundAvatar::ListenWhileShown(bool on) {
  // Keeps the cursor events from being registered twice and makes a second switch-off harmless, as
  // when OnDestroy follows OnDisable.
  if (listensToDrags_ == on) return;
  listensToDrags_ = on;
  if (!on) {
    shownListeners_.OffAll();
    return;
  }
  shownListeners_.On(EVENT_TYPE::CURSOR_DOWN, onEvent::Bind<&BackgroundAvatar::OnCursorDown>(this));
  shownListeners_.On(EVENT_TYPE::CURSOR_MOVE, onEvent::Bind<&BackgroundAvatar::OnCursorMove>(this));
}

// ---- items ----

ItemStateList BackgroundAvatar::GetItemStateList() const {
  ItemStateList list;
  for (const auto& avatar : interactionList) {
    // A spot that is gone keeps its place in the list, saved as it was made.
    list.stateList.push_back(avatar ? avatar->GetItemState() : ItemState{});
  }
  return list;
}

void BackgroundAvatar::Init() {
  for (const auto& avatar : interactionList) {
    if (avatar) GuardedStep(*avatar, "item state decision", [&] { avatar->UpdateItemAvatar(); });
  }
}

void BackgroundAvatar::OnChangeItemIndex(EVENT_TYPE, Object*, const EventArg& param) {
  GuardedStep(*this, "CHANGE_ITEM_INDEX", [&] {
    const IntList& list = param.AsList();
    if (!list || list->size() < 2) {
      throw std::invalid_argument("expected two item numbers (old, new)");
    }
    const int32_t from = (*list)[0];
    const int32_t to = (*list)[1];
    for (const auto& avatar : interactionList) {
      // Every spot that carries the old number changes, not just the first.
      if (avatar && avatar->GetIndex() == from) avatar->ChangeItemAvatar(to);
    }
  });
}

void BackgroundAvatar::RefreshRoomMap() const {
  for (const MethodCall& call : roomMap) call.Invoke();
}

// ---- focus and panning ----

float BackgroundAvatar::width() const {
  return node().size().x;
}

float BackgroundAvatar::panLimit() const {
  // Content keeps backgrounds at least 640 wide; a narrower one stays put.
  return std::max(0.0f, (width() - kReferenceWidth) * 0.5f);
}

float BackgroundAvatar::Clamped(float x) const {
  // std::clamp needs its lower bound not above the upper one, which holds because panLimit is
  // never negative.
  return std::clamp(x, -panLimit(), panLimit());
}

float BackgroundAvatar::PanBy(float dx) const {
  return dx * ScreenMetrics::PixelsPerUnit(runtime()) * (speed + diff);
}

void BackgroundAvatar::OnFocus(EVENT_TYPE, Object*, const EventArg& param) {
  GuardedStep(*this, "SET_FOCUS", [&] {
    focus = param.AsInt();
    SetPositionByFocus();
  });
}

void BackgroundAvatar::SetPositionByFocus() {
  float x = 0.0f;
  // A single division stays centred; half would be 0 and the formula below would divide by it.
  if (division > 1) {
    const float half = static_cast<float>(division - 1) * 0.5f;
    // Spreads the focus from the left edge to the right. With width 1240 and 3 divisions, focus 0,
    // 1 and 2 give x = 300, 0 and -300.
    x = (width() - kReferenceWidth) * 0.5f * (half - static_cast<float>(focus)) / half;
  }
  targetPosition = {x, 0.0f};
  // Setting the node as well as the target makes the view jump there instead of gliding.
  node().SetAnchoredPosition(targetPosition);
}

void BackgroundAvatar::OnCursorDown(EVENT_TYPE, Object*, const EventArg& param) {
  GuardedStep(*this, "CURSOR_DOWN", [&] {
    const PointerEvent& event = param.AsPointer();
    // Starts from where the picture is now, which drops whatever was left of an earlier glide.
    targetPosition = {Clamped(node().anchoredPosition().x + PanBy(event.delta.x)), 0.0f};
  });
}

void BackgroundAvatar::OnCursorMove(EVENT_TYPE, Object*, const EventArg& param) {
  GuardedStep(*this, "CURSOR_MOVE", [&] {
    const PointerEvent& event = param.AsPointer();
    // Adds to the target, not to the node's position; the node lags behind, and starting from it
    // would lose part of the drag.
    targetPosition = {Clamped(targetPosition.x + PanBy(event.delta.x)), 0.0f};
  });
}

void BackgroundAvatar::FixedUpdate() {
  Vec2 position = node().anchoredPosition();
  // Covers 14 percent of the remaining way each step: from 100 units away it moves 14, then 12.04,
  // slowing as it nears the target.
  node().SetAnchoredPosition(position + (targetPosition - position) * kGlide);
}

}  // namespace cutline
