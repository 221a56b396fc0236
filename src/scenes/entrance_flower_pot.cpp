/*
 * Turns calls of Set into a count that decides what the pot looks like. From 0, five calls flip
 * the pot's side and bring the count to 5; the next call breaks it and leaves the count at 6,
 * where further calls change nothing. At the cut with the broken pot, the count is neither read
 * nor changed by Set.
 */
#include "scenes/entrance_flower_pot.h"

#include "engine/image.h"
#include "engine/layout_reader.h"
#include "hud/ui_sound.h"
#include "scenes/scene_story.h"

namespace cutline {

void EntranceFlowerPot::Deserialize(LayoutReader& reader) {
  SwitchElement::Deserialize(reader);
  reader.Read("potImage", potImage);
  reader.Picture("findedSprite", findedSprite);
  reader.Read("keyItem", keyItem);
}

void EntranceFlowerPot::OnEvent() {
  // The breaking touch is left out here because Set plays its own sound for it.
  if (count <= kLastWobble) PlayUiSound("sfx_ceramic");
  Set(state);
}

// The pot ignores the state: its own touch count decides.
void EntranceFlowerPot::Set(int32_t) {
  if (CurrentCutIndex() == kBrokenCut) {
    ShowBroken();
    if (keyItem) keyItem->SetActive(false);
    return;
  }
  if (count <= kLastWobble) {
    if (Image* pot = potImage.get()) {
      // Mirrors x around 0: a pot at x = 12 goes to -12, then back to 12.
      const Vec2 at = pot->node().anchoredPosition();
      pot->node().SetAnchoredPosition({-at.x, 0.0f});
    }
    ++count;
  } else if (count == kBreakingTouch) {
    // Moves past the breaking value, so a later call cannot show the key again.
    count = kBreakingTouch + 1;
    ShowBroken();
    if (keyItem) keyItem->SetActive(true);
    PlayUiSound("flower_pot_break");
  }
}

void EntranceFlowerPot::ShowBroken() {
  Image* pot = potImage.get();
  if (!pot) return;
  pot->node().SetAnchoredPosition({0.0f, 0.0f});
  pot->SetPicture(findedSprite);
  pot->SetNativeSize();
}

}  // namespace cutline
