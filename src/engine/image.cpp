/*
 * Draws a picture, or a plain rectangle when none is set, optionally cut down to a filled part.
 * Deserialize loads the settings, and Draw turns them into a single renderer call. The picture's
 * size comes from the resource folder and is unknown without one.
 */
#include "engine/image.h"

#include <algorithm>

#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "platform/renderer.h"
#include "platform/resource_folder.h"

namespace cutline {

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

std::optional<Size> Image::NaturalSize() const {
  ResourceFolder* resources = runtime().services().resources;
  if (picture_.empty() || !resources) return std::nullopt;
  return resources->PictureSize(picture_);
}

// Merges the anchors at anchorMin before writing the picture's size. When the size is unknown it
// returns false and leaves the rectangle alone.
bool Image::SetNativeSize() {
  auto size = NaturalSize();
  if (!size) return false;
  RectTransform& rt = node().rectTransform();
  rt.anchorMax = rt.anchorMin;
  rt.sizeDelta = {static_cast<float>(size->width), static_cast<float>(size->height)};
  return true;
}

void Image::Draw(const DrawContext& context) {
  Rect destination = context.worldRect;
  Rect source{0, 0, 1, 1};
  if (fillMethod_ != FillMethod::None) {
    if (fillAmount_ <= 0.0f) return;
    bool horizontal = fillMethod_ == FillMethod::Horizontal;
    // These references let one calculation serve both axes. Destination and source shrink
    // together, so the picture is cropped, not squeezed. With x = 10, width 200, amount 0.25 and
    // origin 1, the result is x = 160, width 50, and source from 0.75 to 1.
    float& length = horizontal ? destination.width : destination.height;
    float& start = horizontal ? destination.x : destination.y;
    float& sourceLength = horizontal ? source.width : source.height;
    float& sourceStart = horizontal ? source.x : source.y;
    float full = length;
    length = full * fillAmount_;
    sourceLength = fillAmount_;
    if (fillOrigin_ == 1) {
      start += full - length;
      sourceStart = 1.0f - fillAmount_;
    }
  }
  Color tint = DrawColor(color(), context.alpha);
  if (tint.a <= 0.0f) return;
  if (picture_.empty()) {
    context.renderer.DrawRect(destination, tint);
    return;
  }
  PictureDraw draw;
  draw.picture = picture_;
  draw.destination = destination;
  draw.source = source;
  draw.tint = tint;
  draw.greyscale = greyscale_;
  context.renderer.DrawPicture(draw);
}

void Image::Deserialize(LayoutReader& reader) {
  Graphic::Deserialize(reader);
  reader.Picture("picture", picture_);
  reader.Read("greyscale", greyscale_);
  reader.Read("fillMethod", fillMethod_,
              {{"none", FillMethod::None},
               {"horizontal", FillMethod::Horizontal},
               {"vertical", FillMethod::Vertical}});
  int origin = fillOrigin_;
  reader.Read("fillOrigin", origin);
  if (origin != 0 && origin != 1) reader.Fail("fillOrigin", "expected 0 or 1");
  fillOrigin_ = origin;
  // Starts from the current value, so a missing key changes nothing, and goes through the setter
  // to be clamped.
  float amount = fillAmount_;
  reader.Read("fillAmount", amount);
  SetFillAmount(amount);
  bool nativeSize = false;
  reader.Read("nativeSize", nativeSize);
  if (nativeSize && !picture_.empty()) {
    ResourceFolder* resources = runtime().services().resources;
    // Looked up here as well, so that an unknown size is reported against the layout key;
    // SetNativeSize would only return false.
    auto size = resources ? resources->PictureSize(picture_) : std::nullopt;
    if (!size) reader.Fail("nativeSize", "the size of picture '" + picture_ + "' is unknown");
    SetNativeSize();
  }
}

}  // namespace cutline
