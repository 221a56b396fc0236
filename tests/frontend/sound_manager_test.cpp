/*
 * Tests how SoundManager turns track and effect requests into calls on the sound channels, and how
 * its switches are stored. Requests go in by name, and the recorder shows what reached the backend
 * and at what volume. Since fades run over frames, most checks sample the volume just before and
 * just after a fade of about one second should end. The preference keys hold the switches
 * inverted: 1 means off, and a missing key means on.
 */
#include "frontend/sound_manager.h"

#include "core/game_manager.h"
#include "frontend_fixture.h"

namespace cutline {
namespace {

using Calls = std::vector<std::string>;

class SoundManagerTest : public FrontendFixture {
 protected:
  SoundManager& Create() {
    SoundManager& sound = runtime_.CreateNode("SoundManager").AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance(), &sound);
    return sound;
  }
};

TEST_F(SoundManagerTest, FirstStartWithNoKeysPlaysMusicAndEffects) {
  SoundManager& sound = Create();
  EXPECT_TRUE(sound.IsMusicOn);
  EXPECT_TRUE(sound.IsSFXOn);
  sound.PlayMusic("6");
  sound.PlaySFX("common_btn");
  // Music starts at volume 0 and is faded in over the following frames, while an effect plays at
  // full volume at once.
  EXPECT_EQ(audio_.Take(), (Calls{"music music/6 looping at 0.0", "effect common_btn at 1.0"}));
  Play(0.5);
  EXPECT_GT(audio_.musicVolume, 0.2f);
  EXPECT_LT(audio_.musicVolume, 1.0f);
  Play(0.55);
  EXPECT_FLOAT_EQ(audio_.musicVolume, 1.0f);
  EXPECT_EQ(sound.lastTrack, 6);
}

TEST_F(SoundManagerTest, ThePlayingTrackAskedAgainChangesNothing) {
  SoundManager& sound = Create();
  sound.PlayMusic("6");
  Play(0.5);
  audio_.Take();
  // Asked halfway through the fade in. The fade must neither restart nor stop, so full volume is
  // reached 1.1 s after the first request.
  sound.PlayMusic("6");
  Play(0.6);
  EXPECT_TRUE(audio_.Take().empty()) << "no restart";
  EXPECT_FLOAT_EQ(audio_.musicVolume, 1.0f) << "the fade in went on";
  int changes = audio_.volumeChanges;
  sound.PlayMusic("6");
  Play(1.0);
  EXPECT_EQ(audio_.volumeChanges, changes) << "no new fade";
}

TEST_F(SoundManagerTest, AnotherTrackCrossFades) {
  SoundManager& sound = Create();
  sound.PlayMusic("6");
  Play(1.1);
  audio_.Take();
  sound.PlayMusic("7");
  // The track number changes with the request, although the old track is still sounding until its
  // fade out ends.
  EXPECT_EQ(sound.lastTrack, 7);
  Play(0.95);
  EXPECT_TRUE(audio_.Take().empty()) << "the old track fades out first";
  EXPECT_LT(audio_.musicVolume, 0.05f);
  Play(0.1);
  EXPECT_EQ(audio_.Take(), Calls{"music music/7 looping at 0.0"});
  Play(1.0);
  EXPECT_FLOAT_EQ(audio_.musicVolume, 1.0f);
}

TEST_F(SoundManagerTest, MusicOffStillStartsTracksSilentlyAndSwitchingOnIsImmediate) {
  prefs_.SetInt("key_music", 1);
  SoundManager& sound = Create();
  EXPECT_FALSE(sound.IsMusicOn);
  // The track is started even with music off, just at volume 0, so that switching music on only
  // has to raise the volume of a track already running.
  sound.PlayMusic("6");
  Play(1.5);
  EXPECT_EQ(audio_.Take(), Calls{"music music/6 looping at 0.0"});
  EXPECT_FLOAT_EQ(audio_.musicVolume, 0.0f);

  sound.IsMusicOn = true;
  sound.OnSettingsChanged();
  EXPECT_FLOAT_EQ(audio_.musicVolume, 1.0f);
}

TEST_F(SoundManagerTest, EffectsOffPlaysNothing) {
  prefs_.SetInt("key_sfx", 1);
  SoundManager& sound = Create();
  EXPECT_FALSE(sound.IsSFXOn);
  for (const char* name : {"common_btn", "common_popup", "", "no_such_effect"}) sound.PlaySFX(name);
  EXPECT_TRUE(audio_.Take().empty());

  sound.IsSFXOn = true;
  sound.OnSettingsChanged();
  sound.PlaySFX("common_popup");
  sound.PlaySFX("no_such_effect");
  sound.PlaySFX("");
  EXPECT_EQ(audio_.Take(), Calls{"effect common_popup at 1.0"});
}

// A second fade running alongside the first would end 1.5 s after the first request, before the
// check at 1.6 s. Only one stop is seen by then and the other comes by 2.1 s, so the second fade
// waits for the first.
TEST_F(SoundManagerTest, StopTwiceRunsBothFadesAndStopsTheChannel) {
  SoundManager& sound = Create();
  sound.PlayMusic("6");
  Play(1.1);
  audio_.Take();
  sound.PlayMusic("-1");
  Play(0.5);
  sound.PlayMusic("-1");
  EXPECT_EQ(sound.lastTrack, -1);
  Play(1.1);
  EXPECT_EQ(audio_.Take(), Calls{"stop"}) << "the first fade ends first";
  Play(0.5);
  EXPECT_EQ(audio_.Take(), Calls{"stop"});
  EXPECT_FLOAT_EQ(audio_.musicVolume, 0.0f);
  EXPECT_FALSE(audio_.playing);
}

TEST_F(SoundManagerTest, ATrackAskedDuringTheFadeOutCancelsTheStop) {
  SoundManager& sound = Create();
  sound.PlayMusic("6");
  Play(1.1);
  sound.PlayMusic("-1");
  Play(0.5);
  audio_.Take();
  sound.PlayMusic("0");
  // Unlike a cross fade, the new track starts within the call, without waiting for the rest of the
  // fade out. The stop due at the end of that fade must not reach the new track.
  EXPECT_EQ(audio_.Take(), Calls{"music music/0 looping at 0.0"});
  Play(2.0);
  EXPECT_TRUE(audio_.Take().empty()) << "no stop";
  EXPECT_FLOAT_EQ(audio_.musicVolume, 1.0f);
}

TEST_F(SoundManagerTest, ATrackThatCannotBePlayedChangesNothing) {
  SoundManager& sound = Create();
  sound.PlayMusic("6");
  Play(1.1);
  audio_.Take();
  // A number without a sound, a word and an empty name: each is logged as an error and leaves the
  // track, its number and its volume alone.
  for (const char* name : {"12", "six", ""}) sound.PlayMusic(name);
  Play(1.5);
  EXPECT_TRUE(audio_.Take().empty());
  EXPECT_EQ(sound.lastTrack, 6);
  EXPECT_FLOAT_EQ(audio_.musicVolume, 1.0f);
  ASSERT_EQ(errors_.size(), 3u);
  EXPECT_EQ(errors_[0], "music track 12 has no sound music/12");
  EXPECT_EQ(errors_[1], "music track \"six\" is not a number");
}

TEST_F(SoundManagerTest, SavesTheSwitchesInvertedWithEveryPauseSave) {
  SoundManager& sound = Create();
  sound.IsMusicOn = false;
  ASSERT_TRUE(GameManager::saveSoundSetting);
  // Runs the static hook that the manager has installed. The default of -1 in the reads below
  // tells a key that was never written from a stored 0.
  GameManager::saveSoundSetting();
  EXPECT_EQ(prefs_.GetInt("key_music", -1), 1);
  EXPECT_EQ(prefs_.GetInt("key_sfx", -1), 0);
  sound.IsMusicOn = true;
  sound.IsSFXOn = false;
  sound.SaveSoundSetting();
  EXPECT_EQ(prefs_.GetInt("key_music", -1), 0);
  EXPECT_EQ(prefs_.GetInt("key_sfx", -1), 1);

  runtime_.Destroy(sound.node());
  Play(0.1);
  EXPECT_FALSE(GameManager::saveSoundSetting) << "the hook goes with the manager";
}

TEST_F(SoundManagerTest, ALaterCopyRemovesItself) {
  SoundManager& first = Create();
  Node& copy = runtime_.CreateNode("SoundManager (copy)");
  copy.AddComponent<SoundManager>();
  // The copy must leave the shared instance alone both when it is added and in the frames after
  // its node is destroyed, so the check is made twice.
  EXPECT_EQ(SoundManager::Instance(), &first);
  EXPECT_TRUE(copy.destroyed());
  Play(0.1);
  EXPECT_EQ(SoundManager::Instance(), &first);
}

}  // namespace
}  // namespace cutline
