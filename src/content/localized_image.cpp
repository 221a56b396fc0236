/*
 * Reads one picture per language from the layout and in Start shows the matching one on the node's
 * image. A node without an Image is logged and left alone.
 */
#include "content/localized_image.h"

#include "content/language.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"

namespace cutline {

const std::string& LocalizedImage::GetLocalizedImage() const {
  return Language::Pick(kr, jp, cn, tw, us);
}

void LocalizedImage::Deserialize(LayoutReader& reader) {
  reader.Picture("kr", kr);
  reader.Picture("jp", jp);
  reader.Picture("cn", cn);
  reader.Picture("us", us);
  reader.Picture("tw", tw);
  reader.Read("resize", resize);
}

void LocalizedImage::Start() {
  imageComponent = GetComponent<Image>();
  if (!imageComponent) {
    runtime().LogError("LocalizedImage: no Image on its node");
    return;
  }
  imageComponent->SetPicture(GetLocalizedImage());
  // Must follow SetPicture, as the native size is that of the picture now shown.
  if (resize) imageComponent->SetNativeSize();
}

}  // namespace cutline
