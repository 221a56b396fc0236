/*
 * Builds a runtime over an in-memory story folder, preference store and recording audio, and sets
 * the process-wide state to known values at both ends of a test. A record to resume from is saved
 * before Start, which creates the components and runs one frame. After that, Frames and Advance
 * move the clock, and the Take methods read what happened.
 */
#include "scenario_world.h"

#include "content/language.h"
#include "core/game_manager.h"
#include "core/player_prefs.h"
#include "core/record_json.h"
#include "core/session_state.h"
#include "core/utility.h"
#include "frontend/sound_manager.h"
#include "scenario/cut_builder.h"
#include "scenario/flag_checker.h"
#include "scenario/pagination.h"
#include "scenario/scenario_components.h"

namespace cutline::testing {

namespace {

const std::vector<std::string> kSounds = {"exit_door", "door_knock", "item_open_door", "music/6",
                                          "music/7"};

}  // namespace

// Bind returns the store bound before, kept so that the destructor can put it back.
ScenarioWorld::ScenarioWorld(const StoryContent& story)
    : folder(story, kSounds), previousStore_(PlayerPrefs::Bind(&store)) {
  Language::SetOverride("us");
  SessionState::splash = false;
  Pagination::locked = false;
  CutBuilder::HideCallback = nullptr;
  RuntimeServices services;
  services.resources = &folder;
  services.audio = &audio;
  services.preferences = &store;
  services.log = [this](const std::string& line) { errors.push_back(line); };
  runtime = std::make_unique<Runtime>(services);
  RegisterScenarioComponents(runtime->components());
  audio.SetTimeSource([this] { return runtime->time().time; });
}

ScenarioWorld::~ScenarioWorld() {
  // The runtime goes first, while the store, audio and folder it points to still exist and the
  // test's preferences are still bound.
  runtime.reset();
  PlayerPrefs::Bind(previousStore_);
  Language::ClearOverride();
  SessionState::splash = false;
  CutBuilder::HideCallback = nullptr;
  Pagination::locked = false;
}

void ScenarioWorld::SaveRecord(const UserData& record) {
  store.SetString("data", Utility::Encrypt(RecordJson::Write(record), GameManager::pqy));
}

void ScenarioWorld::Start(bool gameScene) {
  Node& session = runtime->CreateNode("Session");
  session.AddComponent<GameManager>();
  session.AddComponent<FlagChecker>();
  session.AddComponent<SoundManager>();
  // Without the game scene builder_ stays null, so builder() must not be called then.
  if (gameScene) builder_ = &runtime->CreateNode("Game").AddComponent<CutBuilder>();
  Frames(1);
}

void ScenarioWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) runtime->Frame(kFrame);
}

void ScenarioWorld::Advance(double seconds) {
  // Summed sixtieths can land a hair below the target; the small allowance keeps that from costing
  // an extra frame.
  const double until = runtime->time().time + seconds - 1e-9;
  while (runtime->time().time < until) runtime->Frame(kFrame);
}

GameManager& ScenarioWorld::game() const {
  return GameManager::getInstance();
}

UserData& ScenarioWorld::record() const {
  return game().GetLocalDataHandler().GetUserData();
}

std::vector<std::string> ScenarioWorld::TakeEffects() {
  std::vector<std::string> effects;
  for (const auto& entry : audio.TakeEntries()) {
    if (entry.kind == "effect") effects.push_back(entry.name);
  }
  return effects;
}

std::optional<UserData> ScenarioWorld::Stored(const std::string& key) const {
  return game().LoadJson(key);
}

}  // namespace cutline::testing
