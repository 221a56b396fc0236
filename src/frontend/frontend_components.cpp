/*
 * Maps names to component types and, for two of them, to callable methods, so that layouts can
 * refer to both by text.
 */
#include "frontend/frontend_components.h"

#include "engine/component_registry.h"
#include "frontend/ad_network_manager.h"
#include "frontend/game_ui_manager.h"
#include "frontend/irv_manager.h"
#include "frontend/simulated_ad_ui.h"
#include "frontend/sound_manager.h"

namespace cutline {

void RegisterFrontendComponents(ComponentRegistry& registry) {
  registry.Register<SoundManager>("SoundManager");
  registry.Register<AdNetworkManager>("AdNetworkManager");
  registry.Register<IRVManager>("IRVManager");
  // These strings are separate from the C++ names: renaming a method leaves its string as it is,
  // and changing a string breaks the layouts that use it.
  registry.Register<GameUIManager>("GameUIManager")
      .Method("ShowLoading", &GameUIManager::ShowLoading)
      .Method("HideLoading", &GameUIManager::HideLoading)
      .Method("ShowAlertNetwork", &GameUIManager::ShowAlertNetwork)
      .Method("HideAlertNetwork", &GameUIManager::HideAlertNetwork);
  registry.Register<SimulatedAdUI>("SimulatedAdUI").Method("OnClose", &SimulatedAdUI::OnClose);
}

}  // namespace cutline
