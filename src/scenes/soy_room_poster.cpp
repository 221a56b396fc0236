/*
 * Peels on the first five touches: counts 0 to 4 each leave just the uncoverList piece of that
 * number active. Once count is 5, touches hand over item 197 and change nothing here.
 */
#include "scenes/soy_room_poster.h"

#include "engine/layout_reader.h"
#include "hud/ui_sound.h"
#include "scenes/scene_story.h"

namespace cutline {

void SoyRoomPoster::Deserialize(LayoutReader& reader) {
  SwitchElement::Deserialize(reader);
  reader.Read("uncoverList", uncoverList);
}

void SoyRoomPoster::OnEvent() {
  if (count > kLastPeel) {
    HandOverItem(*this, kBehindPosterItem);
    return;
  }
  for (size_t piece = 0; piece < uncoverList.size(); ++piece) {
    if (Node* node = uncoverList[piece].get()) node->SetActive(piece == static_cast<size_t>(count));
  }
  ++count;
  PlayUiSound("item_tape");
}

}  // namespace cutline
