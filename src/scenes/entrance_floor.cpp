/*
 * Builds on the base switch: a state above 0 also shows the item under the board, and state 1
 * reports that item to the story.
 */
#include "scenes/entrance_floor.h"

#include "engine/guarded_step.h"
#include "engine/layout_reader.h"
#include "scenes/scene_story.h"
#include "stage/item_avatar.h"

namespace cutline {

void EntranceFloor::Deserialize(LayoutReader& reader) {
  SwitchElement::Deserialize(reader);
  reader.Read("hided", hided);
}

void EntranceFloor::Set(int32_t newState) {
  // Runs first, because the lines below read the member `state` and not the argument.
  SwitchElement::Set(newState);
  if (ItemAvatar* avatar = hided.get()) {
    avatar->node().SetActive(state > 0);
    GuardedStep(*this, "item lookup", [avatar] { avatar->Init(); });
  }
  if (state == 1) HandOverItem(*this, kUnderFloorItem);
}

}  // namespace cutline
