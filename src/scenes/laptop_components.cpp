#include "engine/component_registry.h"
#include "scenes/laptop.h"
#include "scenes/scenes_components.h"

namespace cutline {

void RegisterLaptopComponents(ComponentRegistry& registry) {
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
}

}  // namespace cutline
