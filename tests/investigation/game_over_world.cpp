/*
 * Fills the resource folder with texts, sounds and an empty title scene and registers the
 * component types before Start, so that the session finds them when it begins.
 */
#include "game_over_world.h"

#include "frontend/frontend_components.h"
#include "investigation/investigation_components.h"

namespace cutline::testing {

GameOverWorld::GameOverWorld(const std::vector<LocalizedText>& texts) {
  folder.AddTexts(texts);
  folder.AddSounds({"game_over", "ui_ending_get", "common_btn"});
  folder.files["scenes/Splash.json"] = R"({"nodes": []})";
  RegisterHintComponents(runtime->components());
  RegisterEndingComponents(runtime->components());
  Start(false);
}

}  // namespace cutline::testing
