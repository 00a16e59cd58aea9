#ifdef WORDWHEEL_HAVE_SDL
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SoundSynth.h"
#include "platform/Log.h"

namespace ww::test {
namespace {

// Frames at 60 per second until the condition holds or a few seconds pass (the clips are made a
// slice each frame).
template <class Condition>
bool within(Condition holds) {
  for (int i = 0; i < 300; ++i) {
    if (holds()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  return holds();
}

TEST(SdlAudioTest, NoAudioDeviceMeansSilenceSaidOnceInTheLog) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Log log(false);
  SdlAudio audio;
  EXPECT_FALSE(audio.open(log));
  audio.playEffect("CLEAR");
  audio.setMusic("GameMusic", false);
  EXPECT_FALSE(audio.musicPlaying());
  int lines = 0;
  for (const LogLine& line : log.lines()) lines += line.text.find("no audio device") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST(SdlAudioTest, MusicLoopsOnceReadyAndMutingSilencesItWithoutStoppingIt) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  Log log(false);
  SdlAudio audio;
  ASSERT_TRUE(audio.open(log)) << (log.lines().empty() ? "" : log.lines()[0].text);
  audio.playEffect("CLEAR");
  EXPECT_TRUE(within([&] {
    audio.setMusic("GameMusic", false);
    return audio.musicPlaying();
  }));
  EXPECT_EQ(audio.musicVolume(), SdlAudio::kMusicVolume);
  audio.setMusic("GameMusic", true);
  EXPECT_TRUE(audio.musicPlaying());
  EXPECT_EQ(audio.musicVolume(), 0);
  audio.setMusic("", false);
  EXPECT_FALSE(audio.musicPlaying());
}

class SdlAudioOnTheDummyDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio.open(log)) << (log.lines().empty() ? "" : log.lines()[0].text);
  }
  size_t bytesOfEffectsAtTheGamesRate() const {
    size_t bytes = 0;
    for (const std::string& name : SoundSynth::effectNames())
      bytes += SoundSynth::effect(name, SoundSynth::kRate).size() * sizeof(int16_t);
    return bytes;
  }

  Log log{false};
  SdlAudio audio;
};

TEST_F(SdlAudioOnTheDummyDevice, MixesAtTheEffectsRateInMono) {
  EXPECT_EQ(audio.sampleRate(), SoundSynth::kRate);
  EXPECT_EQ(audio.channels(), 1);
}

TEST_F(SdlAudioOnTheDummyDevice, NothingIsMadeBetweenFramesSoNoThreadIsAtWork) {
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(audio.clipsMade(), 0u);
  EXPECT_EQ(audio.soundBytes(), 0u);
}

TEST_F(SdlAudioOnTheDummyDevice, TheEffectsAreMadeOverTheFirstFramesAndKeepOnlyTheirSamples) {
  int frames = 0;
  while (audio.clipsMade() < SoundSynth::effectNames().size() && frames < 600) {
    audio.setMusic("", false);
    ++frames;
  }
  EXPECT_EQ(audio.clipsMade(), SoundSynth::effectNames().size());
  EXPECT_GT(frames, 1) << "spread over frames, not made in one";
  EXPECT_EQ(audio.soundBytes(), bytesOfEffectsAtTheGamesRate()) << "16-bit mono, no float mix left";
}

TEST_F(SdlAudioOnTheDummyDevice, AnEffectAskedForBeforeItsTurnIsMadeAtOnceAndHeard) {
  audio.playEffect("LevelCompletesound");
  EXPECT_EQ(audio.clipsMade(), 1u);
  EXPECT_GT(Mix_Playing(-1), 0);
  for (int i = 0; i < 600 && audio.clipsMade() < SoundSynth::effectNames().size(); ++i) audio.setMusic("", false);
  EXPECT_EQ(audio.soundBytes(), bytesOfEffectsAtTheGamesRate()) << "made once, not again in its turn";
}

TEST_F(SdlAudioOnTheDummyDevice, MusicFadesInAndAMuteSilencesItAtOnceEvenWhileItFades) {
  for (int i = 0; i < 600 && !audio.musicPlaying(); ++i) audio.setMusic("GameMusic", false);
  ASSERT_TRUE(audio.musicPlaying());
  EXPECT_LT(Mix_Volume(SdlAudio::kMusicChannel, -1), SdlAudio::kMusicVolume) << "it starts quiet";
  audio.setMusic("GameMusic", true);
  EXPECT_EQ(Mix_Volume(SdlAudio::kMusicChannel, -1), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(SdlAudio::kMusicFadeMs / 2));
  EXPECT_EQ(Mix_Volume(SdlAudio::kMusicChannel, -1), 0) << "nothing raises it behind the mute";
  std::this_thread::sleep_for(std::chrono::milliseconds(SdlAudio::kMusicFadeMs));
  audio.setMusic("GameMusic", false);
  EXPECT_EQ(Mix_Volume(SdlAudio::kMusicChannel, -1), SdlAudio::kMusicVolume) << "faded in by now";
}

TEST_F(SdlAudioOnTheDummyDevice, MusicIsMadeOverFramesBeforeTheEffectsStillWaiting) {
  audio.setMusic("MenuMusic", false);
  EXPECT_FALSE(audio.musicPlaying()) << "a loop takes frames to make";
  int frames = 1;
  for (; frames < 600 && !audio.musicPlaying(); ++frames) audio.setMusic("MenuMusic", false);
  EXPECT_TRUE(audio.musicPlaying());
  EXPECT_LT(audio.clipsMade(), SoundSynth::effectNames().size() + 1) << "the music came first";
}

}  // namespace
}  // namespace ww::test
#endif
