/*
 * Forwards a click's index to the shared SROptions object, which restores the snapshot.
 */
#include "diagnostics/chapter_debug_button.h"

#include "diagnostics/sr_options.h"

namespace cutline {

void ChapterDebugButton::OnChangeUserData(int i) {
  SROptions::Current().OnChangeUserData(i);
}

}  // namespace cutline
