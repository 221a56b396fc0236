/*
 * Reads a hint's fields from a layout and looks up its sentence by id.
 */
#include "frontend/hint_data.h"

#include "core/game_manager.h"
#include "engine/layout_reader.h"

namespace cutline {

std::string HintData::Msg() const {
  // Id 12 looks up EVIDENCE_HINT_12, so each id needs such a text.
  return GameManager::getInstance().GetTextByKey("EVIDENCE_HINT_" + std::to_string(id));
}

void HintData::Deserialize(LayoutReader& reader) {
  reader.Read("id", id);
  reader.Picture("image", image);
  reader.Read("priority", priority);
  reader.Read("chapter", chapter);
}

}  // namespace cutline
