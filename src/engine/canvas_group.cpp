/*
 * Reads a group's starting alpha and raycast blocking from the layout.
 */
#include "engine/canvas_group.h"

#include "engine/layout_reader.h"

namespace cutline {

void CanvasGroup::Deserialize(LayoutReader& reader) {
  reader.Read("alpha", alpha_);
  reader.Read("blocksRaycasts", blocksRaycasts_);
}

}  // namespace cutline
