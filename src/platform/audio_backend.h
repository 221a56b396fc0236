#pragma once

#include <string>
#include <string_view>

namespace cutline {

// The two sound channels: one looping music track, overlapping effects.
// Volumes are 0-1; fades are made by the caller setting the volume over time.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts `track` from its beginning, replacing any music that plays.
  virtual void PlayMusic(std::string_view track, bool loop, float volume) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void StopMusic() = 0;
  virtual bool IsMusicPlaying() const = 0;
  // Plays one effect over whatever else plays.
  virtual void PlayEffect(std::string_view effect, float volume) = 0;
  virtual void StopEffects() = 0;
};

}  // namespace cutline
