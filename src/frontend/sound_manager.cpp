/*
 * Plays effects and music through the audio backend. SingletonAwake reads the two switches and the
 * clip names, and only clips found there are played. audioSouce[0] holds the music volume and
 * audioSouce[1] the effect volume. A track change runs as one tween sequence that fades out,
 * starts the new clip and fades in, while lastTrack names the track accepted last, or -1 for
 * silence.
 */
#include "frontend/sound_manager.h"

#include "core/game_manager.h"
#include "core/number_text.h"
#include "core/player_prefs.h"
#include "engine/runtime.h"
#include "engine/tween_manager.h"
#include "platform/audio_backend.h"
#include "platform/resource_folder.h"

namespace cutline {

namespace {

constexpr std::string_view kSfxKey = "key_sfx";
constexpr std::string_view kMusicKey = "key_music";
constexpr std::string_view kSoundFolder = "sounds/";
constexpr std::string_view kMusicFolder = "music/";

// "sounds/music/6.ogg" → "music/6"; nothing for other files.
std::string SoundName(std::string_view path) {
  if (!path.starts_with(kSoundFolder)) return {};
  path.remove_prefix(kSoundFolder.size());
  size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string_view extension = path.substr(dot);
  if (extension != ".ogg" && extension != ".wav") return {};
  return std::string(path.substr(0, dot));
}

}  // namespace

void SoundManager::SingletonAwake() {
  audioSouce = {};
  PreferenceStore& prefs = PlayerPrefs::Store();
  // The stored values are inverted: 0 means on, so a missing key leaves the sound switched on.
  IsSFXOn = prefs.GetInt(kSfxKey, 0) == 0;
  IsMusicOn = prefs.GetInt(kMusicKey, 0) == 0;
  lastTrack = -1;
  ReadClips();
  GameManager::saveSoundSetting = [this] { SaveSoundSetting(); };
}

void SoundManager::OnDestroy() {
  // Only the current instance clears the hook, so destroying a duplicate does not cut off the live
  // manager's saving.
  if (Instance() == this) GameManager::saveSoundSetting = nullptr;
}

void SoundManager::ReadClips() {
  const ResourceFolder* resources = runtime().services().resources;
  if (!resources) return;
  for (std::string_view folder : {"sounds", "sounds/music"}) {
    for (const std::string& path : resources->List(folder)) {
      std::string name = SoundName(path);
      if (name.starts_with(kMusicFolder))
        musicClips.insert(std::move(name));
      else if (!name.empty())
        sfxClips.insert(std::move(name));
    }
  }
}

std::string SoundManager::MusicClip(int track) {
  return std::string(kMusicFolder) + std::to_string(track);
}

AudioBackend* SoundManager::Audio() const {
  return runtime().services().audio;
}

void SoundManager::PlaySFX(std::string_view sfxName) {
  if (!IsSFXOn || !sfxClips.contains(sfxName)) return;
  if (AudioBackend* audio = Audio()) audio->PlayEffect(sfxName, audioSouce[1].volume);
}

void SoundManager::PlayMusic(std::string_view trackName) {
  std::optional<int32_t> track = ParseInt32(trackName);
  if (!track) {
    runtime().LogError("music track \"" + std::string(trackName) + "\" is not a number");
    return;
  }
  if (*track == -1) {
    lastTrack = -1;
    // A fade already running goes on beside this one.
    sequence = runtime().tweens().CreateSequence(this);
    sequence.Append(FadeMusic(0.0f, kStopFadeSeconds)).OnComplete([this] {
      // A track requested during the fade has already changed lastTrack, and its music must not be
      // stopped here.
      if (lastTrack != -1) return;
      if (AudioBackend* audio = Audio()) audio->StopMusic();
    });
    return;
  }
  if (*track == lastTrack) return;
  std::string clip = MusicClip(*track);
  if (!musicClips.contains(clip)) {
    runtime().LogError("music track " + std::to_string(*track) + " has no sound " + clip);
    return;
  }
  if (sequence.IsPlaying()) sequence.Kill();
  // lastTrack moves on before the fades run, so a repeat of the same request during them returns
  // early above. The old value decides whether anything has to fade out first.
  int previous = lastTrack;
  lastTrack = *track;
  float volume = IsMusicOn ? 1.0f : 0.0f;
  sequence = runtime().tweens().CreateSequence(this);
  // From silence the clip starts at once at volume 0 and only the fade-in follows. From track 3 to
  // track 6, track 3 fades out first, and the callback starts 6 between the two fades.
  if (previous == -1) {
    SetMusicVolume(0.0f);
    StartTrack(clip, 0.0f);
  } else {
    sequence.Append(FadeMusic(0.0f, kFadeOutSeconds)).AppendCallback([this, clip] {
      StartTrack(clip, audioSouce[0].volume);
    });
  }
  sequence.Append(FadeMusic(volume, kFadeInSeconds));
}

void SoundManager::OnSettingsChanged() {
  audioSouce[1].volume = IsSFXOn ? 1.0f : 0.0f;
  SetMusicVolume(IsMusicOn ? 1.0f : 0.0f);
}

void SoundManager::SaveSoundSetting() {
  // Both switches go into one batch, inverted as SingletonAwake expects them: on writes 0, off
  // writes 1.
  PlayerPrefs::Store().Commit(PreferenceBatch{}
                                  .SetInt(std::string(kSfxKey), IsSFXOn ? 0 : 1)
                                  .SetInt(std::string(kMusicKey), IsMusicOn ? 0 : 1));
}

void SoundManager::SetMusicVolume(float volume) {
  // The volume is kept here as well as sent to the backend, because FadeMusic reads the current
  // value from this field.
  audioSouce[0].volume = volume;
  if (AudioBackend* audio = Audio()) audio->SetMusicVolume(volume);
}

Tween SoundManager::FadeMusic(float to, double seconds) {
  return runtime().tweens().Float(
      *this, [this] { return audioSouce[0].volume; },
      [this](float volume) { SetMusicVolume(volume); }, to, seconds);
}

void SoundManager::StartTrack(const std::string& clip, float volume) {
  if (AudioBackend* audio = Audio()) audio->PlayMusic(clip, true, volume);
}

}  // namespace cutline
