#include "game_over_world.h"

#include <utility>

#include "core/game_manager.h"
#include "core/utility.h"
#include "engine/layout_library.h"
#include "frontend/frontend_components.h"
#include "investigation/investigation_components.h"

namespace cutline::testing {

namespace {

std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::string LocalizedJson(const std::vector<GameOverWorld::Text>& texts) {
  std::string rows;
  for (const auto& text : texts) {
    rows += (rows.empty() ? "{" : ",{") + std::string("\"KEY\":") + Quote(text.key) +
            ",\"US\":" + Quote(text.us) + ",\"KR\":" + Quote(text.kr) +
            ",\"JP\":" + Quote(text.us) + ",\"CN\":" + Quote(text.cn) +
            ",\"TW\":" + Quote(text.tw) + "}";
  }
  return "{\"localized\":[" + rows + "]}";
}

}  // namespace

GameOverWorld::GameOverWorld(const std::vector<Text>& texts) : ScenarioWorld({}) {
  folder.files["text/localized"] = Utility::Encrypt(LocalizedJson(texts), GameManager::pqy);
  for (const char* sound : {"game_over", "ui_ending_get", "common_btn"}) {
    folder.files["sounds/" + std::string(sound) + ".wav"] = "RIFF";
  }
  folder.files["scenes/Splash.json"] = R"({"nodes": []})";
  RegisterHintComponents(runtime->components());
  RegisterEndingComponents(runtime->components());
  Start(false);
}

Node& GameOverWorld::Add(std::string_view layoutJson) {
  Node* canvas = runtime->Find("/Canvas");
  if (!canvas) canvas = &runtime->CreateNode("Canvas");
  const Prefab& prefab =
      runtime->layouts().AddPrefab("ending" + std::to_string(prefabs_++), layoutJson);
  ResourceFolder* resources = std::exchange(runtime->services().resources, nullptr);
  Node& made = runtime->Instantiate(prefab, canvas);
  runtime->services().resources = resources;
  return made;
}

}  // namespace cutline::testing
