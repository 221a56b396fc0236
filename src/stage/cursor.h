#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "engine/behaviour.h"
#include "engine/pointer_handlers.h"
#include "engine/weak_ref.h"

namespace cutline {

class Image;
class ItemAvatar;

// The search cursor: a small picture floating over the stage. A drag
// anywhere on the stage moves it by the finger's movement; over a
// touchable spot its picture changes, and pressing it touches the spot it
// entered last. It steps out of view while a text is on screen and on the
// room map.
class Cursor : public Behaviour, public PointerDownHandler, public OverlapHandler {
 public:
  static constexpr float cursorSpeed = 1.1f;  // layout units per screen pixel
  static constexpr float xMax = 320.0f;

  float yMax() const { return yMax_; }
  const std::vector<WeakRef<ItemAvatar>>& GetItemList() const { return itemList; }

  void OnCursorMove(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnShowText(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHideText(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnShowBackGround(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  void OnPointerDown(const PointerEventData& event) override;
  void OnOverlapBegin(HitArea& self, HitArea& other) override;
  void OnOverlapEnd(HitArea& self, HitArea& other) override;

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Listen();
  void ShowSprite(size_t entry);

  bool visible = true;
  WeakRef<Image> image;
  float yMax_ = 568.0f;
  std::array<std::string, 2> cursorSprite;
  std::vector<WeakRef<ItemAvatar>> itemList;
  EventListeners listeners_;
};

}  // namespace cutline
