/*
 * Steps the picture without sound unless an active cat blocks the touch; Advance calls the Set
 * here, which uncovers the drug at state 1 if still hidden.
 */
#include "scenes/soy_room_closet.h"

#include "engine/layout_reader.h"
#include "scenes/soy_room_cat.h"
#include "stage/item_avatar.h"

namespace cutline {

void SoyRoomCloset::Deserialize(LayoutReader& reader) {
  SwitchElement::Deserialize(reader);
  reader.Read("cat", cat);
  reader.Read("drug", drug);
}

void SoyRoomCloset::Set(int32_t newState) {
  SwitchElement::Set(newState);
  if (state == 1 && drug && !drug->isShown()) drug->Uncover();
}

void SoyRoomCloset::OnEvent() {
  if (cat && cat->node().activeSelf()) return;
  Advance(false);
}

}  // namespace cutline
