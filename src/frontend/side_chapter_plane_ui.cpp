/*
 * Uncovers or hides the annex villa by its story flag. OnEnable reads the flag anew, so a change
 * made while the plane was disabled takes effect when it returns.
 */
#include "frontend/side_chapter_plane_ui.h"

#include "core/chapter_flag.h"
#include "engine/layout_reader.h"
#include "stage/item_avatar.h"

namespace cutline {

void SideChapterPlaneUI::Deserialize(LayoutReader& reader) {
  reader.Read("addVilla", addVilla);
}

void SideChapterPlaneUI::OnEnable() {
  if (!addVilla) return;
  if (ChapterFlag::IsFlagOn(FLAGS::ACTIVATE_ADD_VILLA)) {
    addVilla->Uncover();
  } else {
    addVilla->Hide();
  }
}

}  // namespace cutline
