#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "core/user_data.h"
#include "engine/runtime.h"
#include "event_log.h"
#include "platform/headless/recording_audio_backend.h"
#include "platform/prefs/memory_preference_store.h"
#include "story_content.h"

namespace cutline {
class CutBuilder;
class GameManager;
}  // namespace cutline

namespace cutline::testing {

// A game session over a test story, without screens: the persistent
// objects (game manager, flag checker, sound manager) on one node, the
// cut builder on the game scene's node, an event log and the tap actions
// of a next button. The clock moves one 60th of a second per frame.
class ScenarioWorld {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit ScenarioWorld(const StoryContent& story);
  ~ScenarioWorld();

  // Stores `record` as the saved game, as a previous run would have.
  void SaveRecord(const UserData& record);
  // Creates the session and (unless told not to) the game scene's cut
  // builder, and runs the first frame, in which they start. The folder
  // also holds scenes/Game.json, a game scene of one cut builder.
  void Start(bool gameScene = true);
  // Frames until `seconds` of game time have passed.
  void Advance(double seconds);
  void Frames(int count);
  bool Tap() { return taps.Tap(); }

  GameManager& game() const;
  UserData& record() const;
  // The builder Start made; a scene load replaces it.
  CutBuilder& builder() const { return *builder_; }
  // The effects played since the last call.
  std::vector<std::string> TakeEffects();
  // The record stored under a key, or none.
  std::optional<UserData> Stored(const std::string& key) const;

  EventManager bus;
  MemoryPreferenceStore store;
  RecordingAudioBackend audio;
  StoryFolder folder;
  std::vector<std::string> errors;
  std::unique_ptr<Runtime> runtime;
  EventLog log;
  TapActions taps;

 private:
  PreferenceStore* previousStore_;
  CutBuilder* builder_ = nullptr;
};

}  // namespace cutline::testing
