/*
 * Registers both laptops as components and ties method names, as text, to the member functions
 * behind them. The compiler does not compare a text with its function, so a renamed or added
 * method needs both halves of its pair checked by hand.
 */
#include "engine/component_registry.h"
#include "scenes/laptop.h"
#include "scenes/scenes_components.h"
#include "scenes/soy_laptop.h"

namespace cutline {

void RegisterLaptopComponents(ComponentRegistry& registry) {
  // OnShow and OnHide are left out because the interaction host calls them directly in C++.
  registry.Register<Laptop>("Laptop")
      .Method("OnEnterPassword", &Laptop::OnEnterPassword)
      .Method("OnBack", &Laptop::OnBack)
      .Method("OpenFolderH", &Laptop::OpenFolderH)
      .Method("OpenFolderG", &Laptop::OpenFolderG)
      .Method("OpenHImages", &Laptop::OpenHImages)
      .Method("OpenGImage", &Laptop::OpenGImage)
      .Method("CloseHImages", &Laptop::CloseHImages)
      .Method("CloseGImage", &Laptop::CloseGImage)
      .Method("CloseFolderH", &Laptop::CloseFolderH)
      .Method("CloseFolderG", &Laptop::CloseFolderG);
  registry.Register<SoyLaptop>("SoyLaptop")
      .Method("OnEnterPassword", &SoyLaptop::OnEnterPassword)
      .Method("OnBack", &SoyLaptop::OnBack)
      .Method("OnAppTouched", &SoyLaptop::OnAppTouched)
      .Method("OnInternetListClicked", &SoyLaptop::OnInternetListClicked)
      .Method("SetMailView", &SoyLaptop::SetMailView)
      .Method("ShowMailDetail", &SoyLaptop::ShowMailDetail)
      .Method("OnScroll", &SoyLaptop::OnScroll);
}

}  // namespace cutline
