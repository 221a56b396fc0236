#include "engine/component_registry.h"
#include "scenes/chat_log.h"
#include "scenes/scenes_components.h"
#include "scenes/tablet_content_figure.h"

namespace cutline {

void RegisterPhoneComponents(ComponentRegistry& registry) {
  registry.Register<TabletContentFigure>("TabletContentFigure");
  registry.Register<ChatLog>("ChatLog");
}

}  // namespace cutline
