/*
 * Gives the frontend tests a complete runtime without real sound, stored preferences or wall-clock
 * time. The runtime is wired to a recording audio backend, an in-memory store and an error list,
 * and tests move it forward by playing a number of fixed frames. The same store is also bound to
 * PlayerPrefs for the life of a test, so code that uses the static interface and code that uses
 * the runtime see the same values.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/player_prefs.h"
#include "engine/runtime.h"
#include "platform/audio_backend.h"
#include "platform/directory_resource_folder.h"
#include "platform/prefs/memory_preference_store.h"

namespace cutline {

// Writes down what the game asks of the sound channels.
class RecordingAudio final : public AudioBackend {
 public:
  void PlayMusic(std::string_view track, bool loop, float volume) override {
    // The volume is cut to three characters, not rounded: 1.0 gives "1.0" and 0.25 gives "0.2".
    calls.push_back("music " + std::string(track) + (loop ? " looping" : "") + " at " +
                    std::to_string(volume).substr(0, 3));
    playing = true;
    musicVolume = volume;
  }
  // Counted rather than logged, because a fade changes the volume again and again and would bury
  // the calls a test compares.
  void SetMusicVolume(float volume) override {
    musicVolume = volume;
    ++volumeChanges;
  }
  void StopMusic() override {
    calls.push_back("stop");
    playing = false;
  }
  bool IsMusicPlaying() const override { return playing; }
  void PlayEffect(std::string_view effect, float volume) override {
    calls.push_back("effect " + std::string(effect) + " at " + std::to_string(volume).substr(0, 3));
  }
  void StopEffects() override {}

  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
  float musicVolume = 1.0f;
  int volumeChanges = 0;
  bool playing = false;
};

// A runtime over the fixture resources of tests/fixtures/services, with
// recorded audio, an in-memory preference store and a captured error log.
class FrontendFixture : public testing::Test {
 protected:
  // Bind() returns the store bound before, and the destructor puts it back so that the next test
  // does not inherit this one.
  FrontendFixture() : previousPrefs_(PlayerPrefs::Bind(&prefs_)) {}
  ~FrontendFixture() override { PlayerPrefs::Bind(previousPrefs_); }

  // Frames of 1/60 s for `seconds` of game time.
  void Play(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.1 s gives 6.5, cut to 6 frames. Without it a
    // product just below a whole number would lose a frame.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame)
      runtime_.Frame(1.0 / 60.0);
  }

  DirectoryResourceFolder resources_{std::string(CUTLINE_SOURCE_DIR) + "/tests/fixtures/services"};
  RecordingAudio audio_;
  MemoryPreferenceStore prefs_;
  std::vector<std::string> errors_;
  // Holds pointers to the members above, so it must stay declared after them: they are then built
  // before it and destroyed after it.
  Runtime runtime_{{.resources = &resources_,
                    .audio = &audio_,
                    .preferences = &prefs_,
                    .log = [this](const std::string& line) { errors_.push_back(line); }}};

 private:
  PreferenceStore* previousPrefs_;
};

}  // namespace cutline
