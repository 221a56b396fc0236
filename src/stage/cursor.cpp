/*
 * Moves the search cursor by drag events and tracks which item spots lie under it. Overlaps add
 * and remove entries in itemList, whose order is the order of entry; the picture follows whether
 * that list is empty, and a press goes to its last entry. Text and background events control
 * whether the node is active, with visible deciding if the end of a text may bring it back.
 */
#include "stage/cursor.h"

#include <algorithm>
#include <stdexcept>

#include "engine/guarded_step.h"
#include "engine/hit_area.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "stage/background_builder.h"
#include "stage/item_avatar.h"
#include "stage/screen_metrics.h"

namespace cutline {

void Cursor::Deserialize(LayoutReader& reader) {
  std::vector<std::string> sprites;
  reader.Pictures("cursorSprite", sprites);
  // A layout may leave the key out; both names then stay empty and ShowSprite changes nothing.
  if (reader.Has("cursorSprite") && sprites.size() != cursorSprite.size()) {
    reader.Fail("cursorSprite", "expected two pictures: the cursor, and the cursor over an item");
  }
  std::copy(sprites.begin(), sprites.end(), cursorSprite.begin());
}

void Cursor::Awake() {
  visible = true;
  image = GetComponent<Image>();
  Listen();
  // Half the screen's height in layout units, for a 640-unit width.
  const Vec2 screen = ScreenMetrics::ScreenSize(runtime());
  // A screen of 1080 by 1920 gives 1920 * (320 / 1080), about 568.9, as the limit above and below
  // the centre.
  yMax_ = screen.y * (xMax / screen.x);
}

void Cursor::OnDestroy() {
  listeners_.OffAll();
}

void Cursor::Listen() {
  listeners_.On(EVENT_TYPE::CURSOR_MOVE, onEvent::Bind<&Cursor::OnCursorMove>(this));
  listeners_.On(EVENT_TYPE::SHOW_TEXT_BOX, onEvent::Bind<&Cursor::OnShowText>(this));
  listeners_.On(EVENT_TYPE::HIDE_TEXT_BOX, onEvent::Bind<&Cursor::OnHideText>(this));
  listeners_.On(EVENT_TYPE::SHOW_BACKGROUND, onEvent::Bind<&Cursor::OnShowBackGround>(this));
}

void Cursor::OnCursorMove(EVENT_TYPE, Object*, const EventArg& param) {
  GuardedStep(*this, "CURSOR_MOVE", [&] {
    // The movement is turned into screen pixels first, because cursorSpeed is per pixel: a drag of
    // 10 pixels moves the cursor 11 layout units.
    const Vec2 pixels = param.AsPointer().delta * ScreenMetrics::PixelsPerUnit(runtime());
    const Vec2 position = node().anchoredPosition();
    node().SetAnchoredPosition({std::clamp(position.x + pixels.x * cursorSpeed, -xMax, xMax),
                                std::clamp(position.y + pixels.y * cursorSpeed, -yMax_, yMax_)});
  });
}

void Cursor::OnShowBackGround(EVENT_TYPE, Object*, const EventArg& param) {
  GuardedStep(*this, "SHOW_BACKGROUND", [&] {
    // The room map is searched by its own spots, not with the cursor. On
    // other backgrounds the cursor comes back with the end of the next text.
    visible = param.AsInt() != BackgroundBuilder::kRoomMapBackground;
    if (!visible) node().SetActive(false);
  });
}

void Cursor::OnShowText(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(false);
}

void Cursor::OnHideText(EVENT_TYPE, Object*, const EventArg&) {
  // visible is a permission, not the current state: on the room map it is false, so a text ending
  // there leaves the cursor hidden.
  if (visible) node().SetActive(true);
}

void Cursor::ShowSprite(size_t entry) {
  if (image && !cursorSprite[entry].empty()) image->SetPicture(cursorSprite[entry]);
}

void Cursor::OnOverlapBegin(HitArea&, HitArea& other) {
  ItemAvatar* avatar = other.node().GetComponent<ItemAvatar>();
  if (avatar == nullptr) return;
  ShowSprite(1);
  // Weak references, as a spot can be destroyed while it is still listed.
  itemList.emplace_back(avatar);
}

void Cursor::OnOverlapEnd(HitArea&, HitArea& other) {
  // The spot that was left goes, so that a press touches a spot the cursor
  // is still over.
  ItemAvatar* avatar = other.node().GetComponent<ItemAvatar>();
  // Dead entries go first; otherwise an area without an avatar, whose pointer is null, would match
  // one of them in the search below.
  std::erase_if(itemList, [](const auto& entry) { return !entry; });
  auto left =
      std::ranges::find_if(itemList, [&](const auto& entry) { return entry.get() == avatar; });
  if (left != itemList.end()) itemList.erase(left);
  // Leaving one of two overlapping spots keeps the item picture, since the other can still be
  // pressed.
  if (itemList.empty()) ShowSprite(0);
}

void Cursor::OnPointerDown(const PointerEventData&) {
  if (itemList.empty()) return;
  if (ItemAvatar* avatar = itemList.back().get()) avatar->OnInteraction();
}

}  // namespace cutline
