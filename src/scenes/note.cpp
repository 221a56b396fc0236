/*
 * Steps the notebook through pages 0, 2, 4, 6 and 8; the page number alone decides which layer
 * shows and which item goes to the story. Open returns to page 0 without handing anything over,
 * and each touch then goes through TurnPage.
 */
#include "scenes/note.h"

#include "engine/animator.h"
#include "engine/layout_reader.h"
#include "hud/ui_sound.h"
#include "scenes/scene_story.h"

namespace cutline {

namespace {

constexpr int32_t kWrittenPage = 4;
constexpr int32_t kTornPage = 6;
constexpr int32_t kWrittenPageItem = 102;
constexpr int32_t kTornPageItem = 103;
constexpr int32_t kLastPageItem = 141;
constexpr const char* kNextTrigger = "next";

}  // namespace

void Note::Deserialize(LayoutReader& reader) {
  reader.Read("pagination", pagination);
  reader.Read("content", content);
  reader.Read("torned", torned);
  reader.Read("noteAnim", noteAnim);
}

void Note::Open() {
  PlayUiSound("sfx_move_something2");
  page = 0;
  SetActive(content, false);
  SetActive(torned, false);
  SetActive(pagination, false);
}

void Note::OnTouched() {
  if (noteAnim) noteAnim->ResetTrigger(kNextTrigger);
  // No page is left to turn, so the animation is not triggered, but TurnPage still hands over the
  // last item.
  if (page == kLastPage) {
    TurnPage();
    return;
  }
  // Open hides this, so it first appears when page 0 is left.
  SetActive(pagination, true);
  TurnPage();
  if (noteAnim) noteAnim->SetTrigger(kNextTrigger);
}

void Note::TurnPage() {
  // Stops at 8: from 6 the page becomes 8, and from 8 it stays there.
  if (page <= kLastPage - 1) page += 2;
  SetActive(content, page == kWrittenPage);
  SetActive(torned, page == kTornPage);
  switch (page) {
    case kWrittenPage:
      HandOverItem(*this, kWrittenPageItem);
      PlayUiSound("interaction_note");
      break;
    case kTornPage:
      HandOverItem(*this, kTornPageItem);
      PlayUiSound("interaction_note");
      break;
    case kLastPage:
      HandOverItem(*this, kLastPageItem);
      break;
    default:
      PlayUiSound("interaction_note");
  }
}

}  // namespace cutline
