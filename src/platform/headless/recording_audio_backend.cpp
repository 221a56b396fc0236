/*
 * Each call appends one entry to a growing log, stamped by the time source if one is set.
 */
#include "platform/headless/recording_audio_backend.h"

namespace cutline {

void RecordingAudioBackend::Add(std::string kind, std::string_view name, float volume, bool loop) {
  entries_.push_back({now_ ? now_() : 0.0, std::move(kind), std::string(name), volume, loop});
}

void RecordingAudioBackend::PlayMusic(std::string_view track, bool loop, float volume) {
  // Stays true until StopMusic, even for a track that does not loop, since no playback runs that
  // could end.
  musicPlaying_ = true;
  Add("music", track, volume, loop);
}

void RecordingAudioBackend::SetMusicVolume(float volume) {
  Add("musicVolume", "", volume, false);
}

void RecordingAudioBackend::StopMusic() {
  musicPlaying_ = false;
  Add("stopMusic", "", 0.0f, false);
}

void RecordingAudioBackend::PlayEffect(std::string_view effect, float volume) {
  Add("effect", effect, volume, false);
}

void RecordingAudioBackend::StopEffects() {
  Add("stopEffects", "", 0.0f, false);
}

std::vector<RecordingAudioBackend::Entry> RecordingAudioBackend::TakeEntries() {
  // Copies what lies beyond the `taken_` mark and leaves the log whole: with 5 entries and 3
  // taken, it returns the last 2.
  std::vector<Entry> fresh(entries_.begin() + static_cast<std::ptrdiff_t>(taken_), entries_.end());
  taken_ = entries_.size();
  return fresh;
}

}  // namespace cutline
