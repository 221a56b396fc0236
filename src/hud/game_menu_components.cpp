/*
 * Ties the names used in layouts to the overlay and menu classes, and the handler names to their
 * member functions. A layout reaches them by these strings, so renaming one here means changing
 * the layouts too.
 */
#include "engine/component_registry.h"
#include "hud/game_ui.h"
#include "hud/hud_components.h"
#include "hud/menu_info.h"
#include "hud/menu_tab.h"
#include "hud/menu_ui.h"

namespace cutline {

void RegisterGameMenuComponents(ComponentRegistry& registry) {
  registry.Register<GameUI>("GameUI")
      .Method("OnMenuButtonEvent", &GameUI::OnMenuButtonEvent)
      .Method("OnHintButtonClicked", &GameUI::OnHintButtonClicked);
  registry.Register<MenuUI>("MenuUI")
      .Method("OnSetState", &MenuUI::OnSetState)
      .Method("OnSetSFX", &MenuUI::OnSetSFX)
      .Method("OnSetMusic", &MenuUI::OnSetMusic)
      .Method("OnCloseButton", &MenuUI::OnCloseButton)
      .Method("OnSplashButton", &MenuUI::OnSplashButton);
  // MenuInfo and MenuTab expose no handlers to bind.
  registry.Register<MenuInfo>("MenuInfo");
  registry.Register<MenuTab>("MenuTab");
}

}  // namespace cutline
