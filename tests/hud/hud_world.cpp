#include "hud_world.h"

#include <stdexcept>
#include <utility>

#include "content/language.h"
#include "core/game_manager.h"
#include "core/utility.h"
#include "engine/component_registry.h"
#include "engine/layout_library.h"
#include "frontend/frontend_components.h"
#include "frontend/sound_manager.h"
#include "frontend/splash_components.h"
#include "hud/hud_components.h"
#include "platform/directory_resource_folder.h"
#include "scenario/flag_checker.h"
#include "scenario/scenario_components.h"

namespace cutline::testing {

namespace {

std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return quoted + "\"";
}

// The fixture's keyed texts with `texts` added in front of them.
std::string LocalizedWith(const std::vector<HudWorld::Text>& texts) {
  const DirectoryResourceFolder shared(CUTLINE_SOURCE_DIR "/tests/fixtures/content");
  std::string json = shared.Read("text/localized.json").value();
  const size_t list = json.find('[');
  if (list == std::string::npos) throw std::runtime_error("fixture texts without a list");
  std::string added;
  for (const auto& text : texts) {
    added += "{\"KEY\":" + Quote(text.key) + ",\"US\":" + Quote(text.us) +
             ",\"KR\":" + Quote(text.kr) + ",\"JP\":" + Quote(text.us) +
             ",\"CN\":" + Quote(text.us) + ",\"TW\":" + Quote(text.us) + "},";
  }
  json.insert(list + 1, added);
  return json;
}

}  // namespace

HudWorld::HudWorld(const StoryContent& story, const std::vector<Text>& texts)
    : ScenarioWorld(story) {
  for (const char* sound : {"common_btn", "common_btn_submit", "common_popup", "zipclick_01",
                            "ui_show_choice", "music/0"}) {
    folder.files["sounds/" + std::string(sound) + ".wav"] = "RIFF";
  }
  if (!texts.empty()) {
    folder.files["text/localized"] = Utility::Encrypt(LocalizedWith(texts), GameManager::pqy);
  }
  if (!runtime->components().Find("CutBuilder")) RegisterScenarioComponents(runtime->components());
  RegisterFrontendComponents(runtime->components());
  RegisterHudComponents(runtime->components());
  RegisterSplashComponents(runtime->components());
}

Node& HudWorld::Add(std::string_view layoutJson) {
  Node* canvas = runtime->Find("/Canvas");
  if (!canvas) canvas = &runtime->CreateNode("Canvas");
  const Prefab& prefab =
      runtime->layouts().AddPrefab("test" + std::to_string(prefabs_++), layoutJson);
  // The pictures a test layout names need not exist: the screens are tested
  // by the names they pick.
  ResourceFolder* resources = std::exchange(runtime->services().resources, nullptr);
  Node& made = runtime->Instantiate(prefab, canvas);
  runtime->services().resources = resources;
  return made;
}

Node& HudWorld::Find(std::string_view path) const {
  Node* node = runtime->Find(path);
  if (!node) throw std::runtime_error("no node " + std::string(path));
  return *node;
}

void HudWorld::StartSession() {
  Node& session = runtime->CreateNode("Session");
  session.AddComponent<GameManager>();
  session.AddComponent<FlagChecker>();
  session.AddComponent<SoundManager>();
  Frames(1);
}

LanguageScope::LanguageScope(std::string_view code) {
  Language::SetOverride(code);
}

LanguageScope::~LanguageScope() {
  Language::SetOverride("us");
}

}  // namespace cutline::testing
