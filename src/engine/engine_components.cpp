/*
 * Fills a registry with the engine's component types, pairing each class with a string name and,
 * for some, with methods that can be found by name.
 */
#include "engine/engine_components.h"

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/component_registry.h"
#include "engine/hit_area.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "engine/tween_animation.h"
#include "engine/vertical_layout_group.h"

namespace cutline {

// The strings are separate from the C++ identifiers, so renaming a class or method here leaves its
// registered name as it was.
void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Register<Image>("Image").Method("SetNativeSize", &Image::SetNativeSize);
  registry.Register<Text>("Text").Method("SetText", &Text::SetText);
  registry.Register<Button>("Button").Method("Click", &Button::Click);
  registry.Register<InputField>("InputField").Method("Submit", &InputField::Submit);
  registry.Register<ScrollRect>("ScrollRect")
      .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
  registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  registry.Register<CanvasGroup>("CanvasGroup").Method("SetAlpha", &CanvasGroup::SetAlpha);
  registry.Register<HitArea>("HitArea");
  registry.Register<TweenAnimation>("TweenAnimation").Method("Play", &TweenAnimation::Play);
  registry.Register<DelayedCall>("DelayedCall");
  // Method calls chain on the result of Register, so they belong to that one type; Play is
  // therefore registered separately for Animator and TweenAnimation.
  registry.Register<Animator>("Animator")
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("Play", &Animator::Play);
}

}  // namespace cutline
