/*
 * Shows a notice and runs onCloseEvent once it is hidden. Show and SetContent return the window so
 * that calls can be chained; the handler is kept after a close and runs again at the next one.
 */
#include "frontend/popup_notice.h"

#include "engine/layout_reader.h"
#include "engine/text.h"
#include "hud/ui_sound.h"

namespace cutline {

void PopupNotice::Deserialize(LayoutReader& reader) {
  reader.Read("content", content);
}

PopupNotice& PopupNotice::Show() {
  node().SetActive(true);
  return *this;
}

PopupNotice& PopupNotice::SetContent(std::string text) {
  if (content) content->SetText(std::move(text));
  return *this;
}

void PopupNotice::OnClose() {
  PlayUiSound("common_btn");
  node().SetActive(false);
  if (onCloseEvent) onCloseEvent();
}

}  // namespace cutline
