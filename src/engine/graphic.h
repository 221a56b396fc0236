#pragma once

#include "engine/behaviour.h"
#include "engine/rect_transform.h"
#include "platform/geometry.h"

namespace cutline {

class Renderer;

// Where and how translucent a graphic is drawn this frame.
struct DrawContext {
  Renderer& renderer;
  Transform2D world;   // the node's local space on the canvas
  Rect worldRect;      // the node's rectangle on the canvas
  float alpha = 1.0f;  // product of the enclosing canvas groups' alphas
};

// The base of the visible widgets (Image, Text): a colour and whether the
// pointer can hit it. A raycast target is what the input router looks for
// under the pointer; the event then goes to the nearest handler at or above
// it.
class Graphic : public Behaviour {
 public:
  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  virtual void Draw(const DrawContext& context) = 0;
  // Reads "color" (or "alpha" alone) and "raycastTarget".
  void Deserialize(LayoutReader& reader) override;

 protected:
  explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}
  // The colour with the canvas groups' alpha applied.
  Color DrawColor(const Color& color, float alpha) const {
    return {color.r, color.g, color.b, color.a * alpha};
  }

 private:
  Color color_;
  bool raycastTarget_;
};

}  // namespace cutline
