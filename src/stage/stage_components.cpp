/*
 * Ties each stage component class to the text name that layouts use for it, in one flat list of
 * registrations. The strings are a contract with the layout data: a class can be renamed in C++
 * freely as long as its string stays, but a changed string no longer matches the layouts that use
 * it.
 */
#include "stage/stage_components.h"

#include "engine/component_registry.h"
#include "stage/background_avatar.h"
#include "stage/background_builder.h"
#include "stage/background_tint.h"
#include "stage/binetting.h"
#include "stage/camera_controller.h"
#include "stage/character_builder.h"
#include "stage/cursor.h"
#include "stage/effect.h"
#include "stage/effect_ui.h"
#include "stage/input_controller.h"
#include "stage/item_avatar.h"
#include "stage/safe_area.h"
#include "stage/touch_effect_layer.h"

namespace cutline {

void RegisterStageComponents(ComponentRegistry& registry) {
  registry.Register<BackgroundBuilder>("BackgroundBuilder");
  registry.Register<BackgroundAvatar>("BackgroundAvatar");
  registry.Register<BackgroundTint>("BackgroundTint");
  registry.Register<Binetting>("Binetting");
  registry.Register<CameraController>("CameraController");
  // ItemAvatar also registers a method under a text name; like the component names,
  // "OnInteraction" must stay as data spells it, even if the member function is renamed.
  registry.Register<ItemAvatar>("ItemAvatar").Method("OnInteraction", &ItemAvatar::OnInteraction);
  registry.Register<Cursor>("Cursor");
  registry.Register<InputController>("InputController");
  registry.Register<TouchEffectLayer>("TouchEffectLayer");
  registry.Register<EffectUI>("EffectUI");
  registry.Register<Effect>("Effect");
  registry.Register<SafeAreaRect>("SafeAreaRect");
  registry.Register<CharacterBuilder>("CharacterBuilder");
}

}  // namespace cutline
