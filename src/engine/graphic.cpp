/*
 * Fills in a graphic's layout values, reading alpha after color to override it.
 */
#include "engine/graphic.h"

#include "engine/layout_reader.h"

namespace cutline {

void Graphic::Deserialize(LayoutReader& reader) {
  reader.Read("color", color_);
  reader.Read("alpha", color_.a);
  reader.Read("raycastTarget", raycastTarget_);
}

}  // namespace cutline
