#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/mono_singleton.h"
#include "engine/tween.h"

namespace cutline {

class AudioBackend;

// The game's music tracks by number. -1 means no music.
enum class BGM_TRACK {
  LOBBY = 0,
  COMMON_SNEAK = 1,
  COMMON_SUBMIT = 2,
  COMMON_PASS = 3,
  COMMON_FAIL = 4,
  COMMON_CRITICAL = 5,
  CH1_OPENING = 6,
  CH1_PIECE = 7,
  CH5_PAST = 8,
  CH5_ENDING = 9,
  CH1_FIRST_APPEAR = 10,
  CH1_TAXI = 11,
  CH6_COMMON = 12,
};

// One of the manager's two audio channels: channel 0 loops the music,
// channel 1 plays the effects.
struct AudioChannel {
  float volume = 1.0f;
};

// Plays the background music and the sound effects, and keeps the two
// player switches (music on/off, effects on/off) in the preference store as
// "key_music" and "key_sfx" (0 or absent: on, 1: off).
//
// Sounds live in the resource folder's sounds/ folder: music track t is the
// sound "music/<t>" (sounds/music/6.ogg), an effect is the sound of its
// name (sounds/common_btn.wav). The clips are the sounds found there when
// the manager wakes; a name without a clip plays nothing.
//
// Music changes fade: a new track fades in over 1 s, another track
// cross-fades (out 1 s, switch, in 1 s), "-1" fades out over 1.5 s and then
// stops the channel unless a track was asked for meanwhile. One manager per
// run: a later copy destroys its node at once. The manager's switches are
// saved on every pause, resume and quit of the game.
class SoundManager : public MonoSingleton<SoundManager> {
 public:
  static constexpr double kFadeInSeconds = 1.0;
  static constexpr double kFadeOutSeconds = 1.0;
  static constexpr double kStopFadeSeconds = 1.5;

  // Plays a clip once on the effects channel, over whatever plays.
  void PlaySFX(std::string_view sfxName);
  // `trackName` is a track number as text; "-1" fades the music out.
  void PlayMusic(std::string_view trackName);
  // Applies the two switches to the channels' volumes at once.
  void OnSettingsChanged();
  void SaveSoundSetting();

  bool IsSFXOn = true;
  bool IsMusicOn = true;
  int lastTrack = -1;

 protected:
  void SingletonAwake() override;
  void OnDestroy() override;

 private:
  static std::string MusicClip(int track);
  AudioBackend* Audio() const;
  void SetMusicVolume(float volume);
  // A volume fade of channel 0 that dies with the manager.
  Tween FadeMusic(float to, double seconds);
  void StartTrack(const std::string& clip, float volume);
  void ReadClips();

  std::array<AudioChannel, 2> audioSouce;
  std::set<std::string, std::less<>> musicClips;
  std::set<std::string, std::less<>> sfxClips;
  Sequence sequence;
};

}  // namespace cutline
