/*
 * Sets one picture from a list when it starts, picked by the index the layout gives.
 */
#include "hud/indicator.h"

#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"

namespace cutline {

void Indicator::Deserialize(LayoutReader& reader) {
  reader.Read("indicatorImage", indicatorImage);
  reader.Pictures("spriteList", spriteList);
  reader.Read("characterIndex", characterIndex);
}

void Indicator::Start() {
  // With 3 pictures, 0 to 2 are valid. An empty list refuses even the default index 0, and the
  // image keeps the picture it had.
  if (characterIndex < 0 || characterIndex >= static_cast<int>(spriteList.size())) {
    runtime().LogError("indicator of character " + std::to_string(characterIndex) + " among " +
                       std::to_string(spriteList.size()) + " pictures: left as it is");
    return;
  }
  if (indicatorImage) indicatorImage->SetPicture(spriteList[static_cast<size_t>(characterIndex)]);
}

}  // namespace cutline
