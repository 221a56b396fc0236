/*
 * Binds the localising components to the names layouts use, and exposes SetKey on LocalizedText by
 * name, so renaming these strings breaks the layouts that use them.
 */
#include "content/content_components.h"

#include "content/localized_color.h"
#include "content/localized_image.h"
#include "content/localized_text.h"
#include "engine/component_registry.h"

namespace cutline {

void RegisterContentComponents(ComponentRegistry& registry) {
  registry.Register<LocalizedText>("LocalizedText").Method("SetKey", &LocalizedText::SetKey);
  registry.Register<LocalizedImage>("LocalizedImage");
  registry.Register<LocalizedColor>("LocalizedColor");
}

}  // namespace cutline
