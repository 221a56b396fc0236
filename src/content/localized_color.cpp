/*
 * Reads one colour per language from the layout, then in Start applies the matching one to the
 * image on the same node. A later language change does not recolour the image by itself.
 */
#include "content/localized_color.h"

#include "content/language.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"

namespace cutline {

const Color& LocalizedColor::GetLocalizedColor() const {
  return Language::Pick(kr, jp, cn, tw, us);
}

void LocalizedColor::Deserialize(LayoutReader& reader) {
  reader.Read("kr", kr);
  reader.Read("jp", jp);
  reader.Read("cn", cn);
  reader.Read("us", us);
  reader.Read("tw", tw);
}

void LocalizedColor::Start() {
  imageComponent = GetComponent<Image>();
  if (!imageComponent) {
    // Without an Image the component logs and does nothing more.
    runtime().LogError("LocalizedColor: no Image on its node");
    return;
  }
  imageComponent->SetColor(GetLocalizedColor());
}

}  // namespace cutline
