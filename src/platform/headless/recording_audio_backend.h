#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio_backend.h"

namespace cutline {

// Plays nothing and writes down every music change and effect with the game
// time it happened at, for scripts and tests to read back.
class RecordingAudioBackend final : public AudioBackend {
 public:
  struct Entry {
    double time = 0.0;
    std::string kind;  // "effect", "music", "musicVolume", "stopMusic", "stopEffects"
    std::string name;  // effect or track; empty otherwise
    float volume = 0.0f;
    bool loop = false;
  };

  // Where the game time comes from (the runtime's); 0 until set.
  void SetTimeSource(std::function<double()> now) { now_ = std::move(now); }

  void PlayMusic(std::string_view track, bool loop, float volume) override;
  void SetMusicVolume(float volume) override;
  void StopMusic() override;
  bool IsMusicPlaying() const override { return musicPlaying_; }
  void PlayEffect(std::string_view effect, float volume) override;
  void StopEffects() override;

  const std::vector<Entry>& entries() const { return entries_; }
  // The entries since the last call.
  std::vector<Entry> TakeEntries();

 private:
  void Add(std::string kind, std::string_view name, float volume, bool loop);

  std::function<double()> now_;
  std::vector<Entry> entries_;
  size_t taken_ = 0;
  bool musicPlaying_ = false;
};

}  // namespace cutline
