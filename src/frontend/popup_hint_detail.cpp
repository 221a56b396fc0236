/*
 * Fills and opens the view of a single hint, and provides PopIn, the opening animation. The back
 * button calls OnEventBack if one is set, and that handler must then close the view itself;
 * without a handler the view closes on its own.
 */
#include "frontend/popup_hint_detail.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/tween_manager.h"
#include "frontend/hint_data.h"

namespace cutline {

void PopIn(Node& window) {
  window.SetActive(true);
  // The scale is zeroed at each opening, because a window opened before still has the full size
  // its last animation left.
  window.SetLocalScale({0, 0});
  window.runtime()
      .tweens()
      .Scale(window, {1, 1}, PopupHintDetail::kPopSeconds)
      .SetEase(Ease::OutBack);
}

void PopupHintDetail::Deserialize(LayoutReader& reader) {
  reader.Read("buttonBack", buttonBack);
  reader.Read("textDesc", textDesc);
  reader.Read("imgHint", imgHint);
}

void PopupHintDetail::Awake() {
  if (buttonBack) buttonBack->onClick.AddListener(*this, [this] { OnClickBack(); });
}

void PopupHintDetail::SetHint(const HintData& hint) {
  if (imgHint) imgHint->SetPicture(hint.image);
  if (textDesc) textDesc->SetText(hint.Msg());
}

void PopupHintDetail::Open() {
  PopIn(node());
}

void PopupHintDetail::Close() {
  node().SetActive(false);
}

void PopupHintDetail::OnClickBack() {
  if (OnEventBack) {
    OnEventBack();
  } else {
    Close();
  }
}

}  // namespace cutline
