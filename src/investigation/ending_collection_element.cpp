/*
 * Fills one ending's tile from the player's record, read afresh at each Init, so that a repeated
 * call brings its name and picture up to date.
 */
#include "investigation/ending_collection_element.h"

#include "core/game_manager.h"
#include "core/sprite_list.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/text.h"

namespace cutline {

void EndingCollectionElement::Deserialize(LayoutReader& reader) {
  reader.Read("index", index);
  reader.Read("image", image);
  reader.Read("body", body);
  reader.Pictures("endingImages", endingImages);
  reader.Picture("transparent", transparent);
}

void EndingCollectionElement::Init() {
  GameManager& game = GameManager::getInstance();
  const bool collected = game.GetLocalDataHandler().GetUserData().hasEnding(index);
  if (body) {
    // Endings count from 0 but their name keys from 1: index 8 reads ENDING_NAME_9.
    body->SetText(collected ? game.GetTextByKey("ENDING_NAME_" + std::to_string(index + 1)) : "");
  }
  // Name and picture are independent: a tile without an image still shows its name.
  if (!image) return;
  if (!collected) {
    image->SetPicture(transparent);
  } else if (const std::optional<std::string> picture = SpriteList(endingImages).Get(index)) {
    image->SetPicture(*picture);
  } else {
    runtime().LogError(node().path() + ": no picture for ending " + std::to_string(index));
  }
}

}  // namespace cutline
