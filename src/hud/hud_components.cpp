/*
 * Gives the layout loader one entry point for the dialogue layer's classes, then hands over to the
 * top bar and game menu families. Only the components whose clicks a layout may bind also list a
 * method.
 */
#include "hud/hud_components.h"

#include "engine/component_registry.h"
#include "hud/choice.h"
#include "hud/fade_screen.h"
#include "hud/fade_ui.h"
#include "hud/indicator.h"
#include "hud/next_button.h"
#include "hud/notice_slide_ui.h"
#include "hud/panel_ui.h"
#include "hud/photo_ui.h"
#include "hud/select_ui.h"
#include "hud/skip_button.h"
#include "hud/text_box_ui.h"

namespace cutline {

void RegisterHudComponents(ComponentRegistry& registry) {
  registry.Register<TextBoxUI>("TextBoxUI");
  registry.Register<NextButton>("NextButton").Method("OnTouched", &NextButton::OnTouched);
  registry.Register<SkipButton>("SkipButton").Method("OnTouched", &SkipButton::OnTouched);
  registry.Register<SelectUI>("SelectUI");
  registry.Register<Choice>("Choice").Method("OnClick", &Choice::OnClick);
  registry.Register<PanelUI>("PanelUI");
  registry.Register<PhotoUI>("PhotoUI");
  registry.Register<NoticeSlideUI>("NoticeSlideUI");
  registry.Register<FadeUI>("FadeUI");
  registry.Register<FadeScreen>("FadeScreen");
  registry.Register<Indicator>("Indicator");
  // Called from here, so the app needs just the one call; calling either family separately as well
  // would register its names a second time.
  RegisterTopBarComponents(registry);
  RegisterGameMenuComponents(registry);
}

}  // namespace cutline
