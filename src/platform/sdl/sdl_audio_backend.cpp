/*
 * Plays music and sound effects through SDL_mixer, with the public methods leaning on one Mixer
 * that owns the device and the loaded sounds. Building the Mixer tries the default driver, then
 * the silent dummy one; the open_ flag records whether either worked, and playback calls do
 * nothing without it. A sound's name goes through the resource folder to bytes and then to a
 * decoder. Effects are decoded whole and cached by name, while music streams from a buffer that
 * must stay in place until the track is freed.
 */
#include "platform/sdl/sdl_audio_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <unordered_map>

#include "platform/sdl/sdl_problem_log.h"
#include "platform/sdl/sdl_subsystem.h"

namespace cutline {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;
constexpr int kEffectChannels = 16;

struct MixDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, MixDeleter>;
using MusicPtr = std::unique_ptr<Mix_Music, MixDeleter>;

int MixVolume(float volume) {
  if (!(volume > 0.0f)) return 0;  // also NaN
  // Adding 0.5 before the cast rounds to the nearest step: 0.7 of 128 is 89.6, which becomes 90.1
  // and then 90. Anything above 1 is capped at full volume.
  return static_cast<int>(std::min(volume, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

// The open audio device and the sounds loaded for it.
class SdlAudioBackend::Mixer {
 public:
  Mixer(const ResourceFolder& folder, std::ostream& problems)
      : folder_(folder), problems_(problems) {
    std::string reason;
    if (!Open(reason)) {
      // SDL_AUDIODRIVER set by the player must not keep the fallback away.
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
      // Kept apart from the first reason so that the message can give both failures.
      std::string dummyReason;
      if (Open(dummyReason)) {
        problems_.ReportOnce("audio", "no audio device (" + reason + "); the game plays silent");
      } else {
        problems_.ReportOnce("audio", "no audio at all (" + reason + "; " + dummyReason +
                                          "); the game plays silent");
        return;
      }
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kEffectChannels);
  }

  ~Mixer() {
    if (!open_) return;
    // Playback stops first, then the sounds are freed while the device is still open. Left to the
    // members' own destructors, they would be freed after Mix_CloseAudio.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }

  bool open() const { return open_; }

  void PlayMusic(std::string_view track, bool loop, float volume) {
    // Frees the old track before its bytes are replaced below, since it may still be reading them.
    StopMusic();
    if (!open_) return;
    auto bytes = ReadSound(track);
    if (!bytes) return;
    // The music streams from these bytes while it plays.
    musicBytes_ = std::move(*bytes);
    SDL_RWops* source =
        SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size()));
    // The 1 hands the source to SDL_mixer, which closes it, also when loading fails.
    music_.reset(source ? Mix_LoadMUS_RW(source, 1) : nullptr);
    if (!music_) {
      ReportUndecodable(track);
      return;
    }
    Mix_VolumeMusic(MixVolume(volume));
    if (Mix_PlayMusic(music_.get(), loop ? -1 : 0) != 0) ReportUndecodable(track);
  }

  void StopMusic() {
    if (!open_) return;
    Mix_HaltMusic();
    music_.reset();
    musicBytes_.clear();
  }

  void PlayEffect(std::string_view name, float volume) {
    if (!open_) return;
    Mix_Chunk* chunk = Effect(name);
    if (!chunk) return;
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
      // Every channel busy: the oldest effect gives way.
      channel = Mix_GroupOldest(-1);
      Mix_HaltChannel(channel);
    }
    // The level is set on the channel and not on the chunk, because one cached chunk can sound on
    // several channels at different volumes.
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
  }

 private:
  bool Open(std::string& reason) {
    try {
      audio_.emplace(SDL_INIT_AUDIO, "audio");
    } catch (const SdlError& error) {
      reason = error.what();
      return false;
    }
    if (Mix_OpenAudioDevice(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
        0) {
      reason = Mix_GetError();
      audio_.reset();
      return false;
    }
    open_ = true;
    return true;
  }

  std::optional<std::string> ReadSound(std::string_view name) {
    std::string quoted = "sound \"" + std::string(name) + "\"";
    auto path = folder_.ResolveSound(name);
    if (!path) {
      problems_.ReportOnce("sound:" + std::string(name),
                           quoted + " not found (no " + std::string(name) + ".ogg or .wav in " +
                               folder_.Describe("sounds") + "); played as silence");
      return std::nullopt;
    }
    auto bytes = folder_.Read(*path);
    // SDL_RWFromConstMem takes its size as an int, so a larger file is turned away here and the
    // casts in the callers cannot overflow.
    if (!bytes || bytes->size() > static_cast<size_t>(INT_MAX)) {
      problems_.ReportOnce(
          "sound:" + std::string(name),
          "cannot read " + quoted + " from " + folder_.Describe(*path) + "; played as silence");
      return std::nullopt;
    }
    return bytes;
  }

  void ReportUndecodable(std::string_view name) {
    problems_.ReportOnce("sound:" + std::string(name), "cannot play sound \"" + std::string(name) +
                                                           "\": " + Mix_GetError() +
                                                           "; played as silence");
  }

  // The effect's sound, decoded once; null (kept, so it is not retried)
  // when it cannot be had.
  Mix_Chunk* Effect(std::string_view name) {
    std::string key(name);
    auto found = effects_.find(key);
    if (found != effects_.end()) return found->second.get();
    ChunkPtr chunk;
    if (auto bytes = ReadSound(name)) {
      // Mix_LoadWAV_RW decodes everything at once, so these bytes may go when the block ends,
      // unlike those of the music.
      SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
      chunk.reset(source ? Mix_LoadWAV_RW(source, 1) : nullptr);
      if (!chunk) ReportUndecodable(name);
    }
    // The returned pointer stays good while the map grows, as each chunk is held by its own
    // unique_ptr and entries are not removed before the destructor.
    return effects_.emplace(std::move(key), std::move(chunk)).first->second.get();
  }

  // Held by reference, so the folder must outlive the backend.
  const ResourceFolder& folder_;
  SdlProblemLog problems_;
  std::optional<SdlSubsystem> audio_;  // outlives the device, closed first
  bool open_ = false;
  std::string musicBytes_;
  MusicPtr music_;
  std::unordered_map<std::string, ChunkPtr> effects_;
};

SdlAudioBackend::SdlAudioBackend(const ResourceFolder& folder, std::ostream& problems)
    : mixer_(std::make_unique<Mixer>(folder, problems)) {}

SdlAudioBackend::~SdlAudioBackend() = default;

void SdlAudioBackend::PlayMusic(std::string_view track, bool loop, float volume) {
  mixer_->PlayMusic(track, loop, volume);
}

void SdlAudioBackend::SetMusicVolume(float volume) {
  if (mixer_->open()) Mix_VolumeMusic(MixVolume(volume));
}

void SdlAudioBackend::StopMusic() {
  mixer_->StopMusic();
}

bool SdlAudioBackend::IsMusicPlaying() const {
  // Paused music counts as not playing.
  return mixer_->open() && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlAudioBackend::PlayEffect(std::string_view effect, float volume) {
  mixer_->PlayEffect(effect, volume);
}

void SdlAudioBackend::StopEffects() {
  // Channel -1 means all effect channels; the music is separate and plays on.
  if (mixer_->open()) Mix_HaltChannel(-1);
}

std::string SdlAudioBackend::driverName() const {
  const char* driver = mixer_->open() ? SDL_GetCurrentAudioDriver() : nullptr;
  return driver ? driver : "";
}

}  // namespace cutline
