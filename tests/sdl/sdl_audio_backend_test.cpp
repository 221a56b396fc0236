/*
 * Plays fixture sounds through the SDL audio backend and checks what it reports as playing and
 * what it writes as problems. The driver is chosen by an environment variable that is set before a
 * test builds its backend, so a test that wants another driver overwrites it first. The problem
 * stream belongs to one test and is expected to stay empty where the sounds exist.
 */
#include "platform/sdl/sdl_audio_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "sdl_test_support.h"

namespace cutline {
namespace {

using testing::FixtureFolder;

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  // Moves on by one character, not by the length of the part, so overlapping matches count too:
  // "aa" is found twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// No sound card is needed: the tests play on SDL's silent driver.
class SdlAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }

  DirectoryResourceFolder folder_{FixtureFolder()};
  std::ostringstream problems_;
};

TEST_F(SdlAudioBackendTest, PlaysLoopingMusicUntilStoppedOrReplaced) {
  SdlAudioBackend audio(folder_, problems_);
  EXPECT_FALSE(audio.driverName().empty());
  EXPECT_FALSE(audio.IsMusicPlaying());
  audio.PlayMusic("night_theme", true, 0.8f);
  EXPECT_TRUE(audio.IsMusicPlaying());
  audio.SetMusicVolume(0.0f);  // a fade's last step: silent, still playing
  EXPECT_TRUE(audio.IsMusicPlaying());
  // Asked straight after the start, because a track that does not loop ends by itself.
  audio.PlayMusic("common_btn", false, 1.0f);
  EXPECT_TRUE(audio.IsMusicPlaying());
  audio.StopMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
  EXPECT_EQ(problems_.str(), "");
}

TEST_F(SdlAudioBackendTest, EffectsOverlapAndStopTogether) {
  SdlAudioBackend audio(folder_, problems_);
  audio.PlayMusic("night_theme", true, 1.0f);
  for (int i = 0; i < 40; ++i) audio.PlayEffect("common_btn", 0.5f);  // more than the channels
  audio.StopEffects();
  EXPECT_TRUE(audio.IsMusicPlaying()) << "effects must leave the music alone";
  EXPECT_EQ(problems_.str(), "");
}

TEST_F(SdlAudioBackendTest, MissingAndBrokenSoundsPlaySilenceToldOnce) {
  SdlAudioBackend audio(folder_, problems_);
  // With three rounds, a message written on each request would be counted three times.
  for (int i = 0; i < 3; ++i) {
    audio.PlayEffect("door_lock_open", 1.0f);
    audio.PlayEffect("broken", 1.0f);
    audio.PlayMusic("no_such_track", true, 1.0f);
  }
  EXPECT_FALSE(audio.IsMusicPlaying());
  std::string told = problems_.str();
  EXPECT_EQ(Count(told, "sound \"door_lock_open\" not found"), 1u) << told;
  EXPECT_EQ(Count(told, "sound \"broken\""), 1u) << told;
  EXPECT_EQ(Count(told, "sound \"no_such_track\" not found"), 1u) << told;
}

TEST_F(SdlAudioBackendTest, FallsBackToTheSilentDriverWithOneWarning) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    SdlAudioBackend audio(folder_, problems_);
    EXPECT_EQ(audio.driverName(), "dummy");
    audio.PlayMusic("night_theme", true, 1.0f);
    EXPECT_TRUE(audio.IsMusicPlaying());
  }
  // Counted after the block has destroyed the backend, so a second warning at shutdown would show
  // too.
  EXPECT_EQ(Count(problems_.str(), "no audio device"), 1u) << problems_.str();
}

}  // namespace
}  // namespace cutline
