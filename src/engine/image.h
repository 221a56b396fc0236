#pragma once

#include <optional>
#include <string>

#include "engine/graphic.h"

namespace cutline {

enum class FillMethod { None, Horizontal, Vertical };

// A picture of the resource folder stretched over the node's rectangle
// (a plain rectangle of the colour when it names none): backgrounds,
// portraits, buttons, gauges. A fill shows only part of it, from the left
// (or bottom) edge, or from the right (or top) with fillOrigin 1.
class Image : public Graphic {
 public:
  Image() : Graphic(true) {}

  const std::string& picture() const { return picture_; }
  void SetPicture(std::string picture) { picture_ = std::move(picture); }
  bool greyscale() const { return greyscale_; }
  void SetGreyscale(bool greyscale) { greyscale_ = greyscale; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin == 1 ? 1 : 0; }
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0-1.
  void SetFillAmount(float amount);

  // The picture's own size in layout units, when the resource folder knows it.
  std::optional<Size> NaturalSize() const;
  // Makes the rectangle the picture's own size (anchors joined at their
  // lower corner, as the usual toolkits do). False when the size is unknown.
  bool SetNativeSize();

  void Draw(const DrawContext& context) override;
  void Deserialize(LayoutReader& reader) override;

 private:
  std::string picture_;
  bool greyscale_ = false;
  FillMethod fillMethod_ = FillMethod::None;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
};

}  // namespace cutline
