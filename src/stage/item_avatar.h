#pragma once

#include <cstdint>

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "core/item_state.h"
#include "engine/behaviour.h"
#include "engine/pointer_handlers.h"
#include "stage/rules/item_rule.h"

namespace cutline {

class Item;

// A touchable spot on a background: a door, a drawer, a note on the floor.
// It stands for one item record by its item number; touching it (directly,
// or through the search cursor) hands that record to the cut builder. As
// the story moves on the spot changes its number, shows and hides
// (UpdateItemAvatar, each time its background is shown), and some spots
// move on to a follow-up item with every touch. Its picture never changes.
class ItemAvatar : public Behaviour, public PointerClickHandler, public ItemRuleTarget {
 public:
  // The record for the current number; bad content (a number without a
  // record) leaves none, and a touch then hands nothing over.
  void Init();
  void Init(int index);
  int GetIndex() const { return spriteIndex; }
  bool isHided() const override { return hided; }
  // Shown, or out of view only because a character speaks: the saved
  // `active` of the spot.
  bool isActived() const;
  bool isShown() const override;
  const Item* GetItem() const { return item; }
  bool isHideOnTouched() const { return hideOnTouched; }
  bool isTouchable() const { return takesTouches_; }

  ItemState GetItemState() const { return {spriteIndex, isActived(), hided}; }
  void ApplyData(const ItemState& state);
  // Another item number; a spot that was taken comes back.
  void ChangeItemAvatar(int index);

  // The touch: ignored during a passage (the navigation is locked).
  void OnInteraction();
  void OnPointerClick(const PointerEventData& event) override;
  // The state decision of the current chapter's item table.
  void UpdateItemAvatar();

  // Back in view, no longer taken; the backgrounds save the new state.
  void Uncover() override;
  // Out of view and taken.
  void Hide() override;
  // Out of view for good: the end of a text no longer brings it back.
  void Retire() override;
  // What the item tables change besides the above.
  void SetItemNumber(int index) override { spriteIndex = index; }
  void SetShown(bool shown) override;
  void SetHideOnTouched(bool value) override { hideOnTouched = value; }
  void SetTakesTouches(bool value) override { takesTouches_ = value; }

  void OnShowText(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHideText(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Dispatch(EVENT_TYPE eventType, const EventArg& param = EventArg());
  void LeaveHideCallback();

  bool touchLock = false;
  int32_t spriteIndex = 0;
  bool hideOnTouched = false;
  bool hided = false;
  bool hideOnText = false;
  bool hidedByText = false;
  const Item* item = nullptr;
  bool takesTouches_ = true;
  EventListeners listeners_;
};

}  // namespace cutline
