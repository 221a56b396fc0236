/*
 * Shows, swaps or hides a single panel picture according to the number an event carries. A number
 * without a picture is logged and leaves whatever is on screen unchanged.
 */
#include "hud/panel_ui.h"

#include "content/language.h"
#include "engine/animator.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"

namespace cutline {

namespace {
constexpr int kWrittenPanel = 1;
constexpr int kWrittenPanelTranslated = 3;
}  // namespace

void PanelUI::Deserialize(LayoutReader& reader) {
  reader.Pictures("panelImageList", panelImageList);
  reader.Read("panelImage", panelImage);
  reader.Read("animator", animator);
}

void PanelUI::Awake() {
  listeners_.On(EVENT_TYPE::SHOW_PANEL, onEvent::Bind<&PanelUI::OnShowPanel>(this));
  node().SetActive(false);
}

void PanelUI::OnDestroy() {
  listeners_.OffAll();
}

const std::string* PanelUI::PanelPicture(int n) const {
  // Outside Korean, panel 1 is drawn with picture 3. The range check comes after this swap, so a
  // list of only 3 pictures yields null here instead of reading past its end.
  if (n == kWrittenPanel && Language::GetSystemLanguage() != SystemLanguage::Korean) {
    n = kWrittenPanelTranslated;
  }
  if (n < 0 || n >= static_cast<int>(panelImageList.size())) return nullptr;
  return &panelImageList[n];
}

void PanelUI::OnShowPanel(EVENT_TYPE, Object*, const EventArg& param) {
  if (param.kind() != EventArg::Kind::Int) {
    runtime().LogError("SHOW_PANEL without a panel number: ignored");
    return;
  }
  const int n = param.AsInt();
  // Tested before the picture lookup, since this number is a command and not a panel.
  if (n == kHide) {
    node().SetActive(false);
    return;
  }
  const std::string* picture = PanelPicture(n);
  if (!picture) {
    runtime().LogError("panel " + std::to_string(n) + " is not among the " +
                       std::to_string(panelImageList.size()) + " panels: not shown");
    return;
  }
  node().SetActive(true);
  if (panelImage) {
    panelImage->SetPicture(*picture);
    panelImage->SetNativeSize();
  }
  // The animator gets the number from the event, not the swapped one: panel 1 stays 1 here even
  // when picture 3 is shown.
  if (animator) animator->SetInteger("index", n);
}

}  // namespace cutline
