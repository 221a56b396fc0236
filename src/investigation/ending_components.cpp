/*
 * Registers the game over overlay and the two endings collection components by name, with the
 * overlay's confirm handler as a named method that a button can be bound to.
 */
#include "engine/component_registry.h"
#include "investigation/ending_collection.h"
#include "investigation/ending_collection_element.h"
#include "investigation/game_over_ui.h"
#include "investigation/investigation_components.h"

namespace cutline {

void RegisterEndingComponents(ComponentRegistry& registry) {
  registry.Register<GameOverUI>("GameOverUI")
      .Method("OnConfirmButtonTouched", &GameOverUI::OnConfirmButtonTouched);
  registry.Register<EndingCollection>("EndingCollection");
  registry.Register<EndingCollectionElement>("EndingCollectionElement");
}

}  // namespace cutline
