/*
 * Once the base class has set up its session on the story, puts sounds and extra texts into its
 * folder and registers three groups of components, so that layouts added afterwards can name those
 * types.
 */
#include "hud_world.h"

#include "engine/component_registry.h"
#include "frontend/frontend_components.h"
#include "frontend/splash_components.h"
#include "hud/hud_components.h"

namespace cutline::testing {

HudWorld::HudWorld(const StoryContent& story, const std::vector<LocalizedText>& texts)
    : ScreenWorld(story) {
  folder.AddSounds({"common_btn", "common_btn_submit", "common_popup", "zipclick_01",
                    "ui_show_choice", "music/0"});
  folder.AddTexts(texts);
  RegisterFrontendComponents(runtime->components());
  RegisterHudComponents(runtime->components());
  RegisterSplashComponents(runtime->components());
}

}  // namespace cutline::testing
