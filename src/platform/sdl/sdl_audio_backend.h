#pragma once

#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio_backend.h"
#include "platform/resource_folder.h"

namespace cutline {

// The game's sound on the desktop (SDL_mixer): one music track on the music
// channel, looping or not, and effects that overlap on their own channels.
// Sounds are OGG or WAV files of the resource folder. A machine without an
// audio device plays on SDL's silent dummy driver (told once), so the game and
// its timing run the same; a missing or broken sound is told once by name and
// plays as silence.
class SdlAudioBackend final : public AudioBackend {
 public:
  explicit SdlAudioBackend(const ResourceFolder& folder, std::ostream& problems = std::cerr);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  void PlayMusic(std::string_view track, bool loop, float volume) override;
  void SetMusicVolume(float volume) override;
  void StopMusic() override;
  bool IsMusicPlaying() const override;
  void PlayEffect(std::string_view effect, float volume) override;
  void StopEffects() override;

  // The audio driver in use ("pulseaudio", "alsa", "dummy" ...), or empty
  // when no sound can be played at all.
  std::string driverName() const;

 private:
  class Mixer;
  std::unique_ptr<Mixer> mixer_;
};

}  // namespace cutline
