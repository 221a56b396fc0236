/*
 * Makes the tablet's two components and their callable methods known to the component registry
 * under string names.
 */
#include "engine/component_registry.h"
#include "scenes/scenes_components.h"
#include "scenes/tablet.h"
#include "scenes/tablet_app.h"

namespace cutline {

// The string and the C++ method need not match: "OnMemoTouched" calls OnMemoRowTouched. Renaming a
// method here therefore leaves its registered name alone, while changing a string changes the name
// it is registered under.
void RegisterTabletComponents(ComponentRegistry& registry) {
  registry.Register<Tablet>("Tablet")
      .Method("OnPasswordInput", &Tablet::OnPasswordInput)
      .Method("OnBack", &Tablet::OnBack)
      .Method("OnSearchTouched", &Tablet::OnSearchTouched)
      .Method("OnSearchDetailTouched", &Tablet::OnSearchDetailTouched)
      .Method("OnChatRoomTouched", &Tablet::OnChatRoomTouched)
      .Method("OnMemoTouched", &Tablet::OnMemoRowTouched)
      .Method("OnPhotoToched", &Tablet::OnPhotoToched)
      .Method("OnItemInteraction", &Tablet::OnItemInteraction)
      .Method("HideNewMessageAlert", &Tablet::HideNewMessageAlert);
  registry.Register<TabletApp>("TabletApp").Method("OnTouched", &TabletApp::OnTouched);
}

}  // namespace cutline
