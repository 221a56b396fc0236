#include "engine/component_registry.h"
#include "scenes/drawer.h"
#include "scenes/note.h"
#include "scenes/scenes_components.h"

namespace cutline {

void RegisterPropComponents(ComponentRegistry& registry) {
  registry.Register<Drawer>("Drawer")
      .Method("OnBackButtonTouched", &Drawer::OnBackButtonTouched)
      .Method("OnShow", &Drawer::OnShow)
      .Method("OnHide", &Drawer::OnHide);
  registry.Register<Note>("Note").Method("OnTouched", &Note::OnTouched);
}

}  // namespace cutline
