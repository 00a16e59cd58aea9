/*
 * Checks how SdlAudio makes, plays, mutes and frees its sounds by calling it and reading its
 * counters and volumes back. The SDL driver is picked through the environment before open(): an
 * unknown one for the silent case, the dummy one for most tests, the disk one to capture samples.
 * Sounds are made inside the calls themselves, an effect in playEffect() and a loop of music a
 * slice per setMusic() call, so tests that wait for music keep calling setMusic(). Expected sizes
 * and samples come from SoundSynth at the same rate.
 */
#ifdef WORDWHEEL_HAVE_SDL
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

#include "backends/ScratchDir.h"
#include "backends/sdl/SdlAudio.h"
#include "support/Files.h"
#include "backends/sdl/SoundSynth.h"
#include "platform/Log.h"

namespace ww::test {
namespace {

// Frames at 60 per second until the condition holds (the clips are made a slice each frame), or a
// minute passes: the device's thread plays in real time, and a machine busy with the rest of the
// suite can keep it waiting for seconds.
template <class Condition>
bool within(Condition holds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    if (holds()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  // One last look after the deadline, so a condition that came true during the final sleep still
  // counts.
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
  // The condition does the work as well as the waiting: each round's setMusic() call makes another
  // slice of the loop, and without it the loop would never be ready.
  EXPECT_TRUE(within([&] {
    audio.setMusic("GameMusic", false);
    return audio.musicPlaying();
  }));
  // musicVolume() is full as soon as the loop plays, while musicChannelVolume() still reads lower
  // then because of the fade-in.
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

  // Declared before audio, so the log passed to open() is destroyed after it.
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

TEST_F(SdlAudioOnTheDummyDevice, NoEffectIsMadeUntilItIsPlayed) {
  for (int frame = 0; frame < 120; ++frame) audio.setMusic("", false);
  EXPECT_EQ(audio.clipsMade(), 0u);
  EXPECT_EQ(audio.soundBytes(), 0u);
}

TEST_F(SdlAudioOnTheDummyDevice, AnEffectIsMadeWhenFirstPlayedHeardAndKeepsOnlyItsSamples) {
  audio.playEffect("LevelCompletesound");
  EXPECT_EQ(audio.clipsMade(), 1u);
  EXPECT_EQ(audio.effectsPlaying(), 1);
  const size_t madeBytes = SoundSynth::effect("LevelCompletesound", SoundSynth::kRate).size() * sizeof(int16_t);
  EXPECT_EQ(audio.soundBytes(), madeBytes) << "16-bit mono, no float mix left";
  audio.playEffect("LevelCompletesound");
  EXPECT_EQ(audio.clipsMade(), 1u);
  EXPECT_EQ(audio.soundBytes(), madeBytes) << "made once, played twice";
  EXPECT_EQ(audio.effectsPlaying(), 2);
}

TEST_F(SdlAudioOnTheDummyDevice, MusicFadesInAndAMuteSilencesItAtOnceEvenWhileItFades) {
  for (int i = 0; i < 600 && !audio.musicPlaying(); ++i) audio.setMusic("GameMusic", false);
  ASSERT_TRUE(audio.musicPlaying());
  EXPECT_LT(audio.musicChannelVolume(), SdlAudio::kMusicVolume) << "it starts quiet";
  audio.setMusic("GameMusic", true);
  EXPECT_EQ(audio.musicChannelVolume(), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(SdlAudio::kMusicFadeMs / 2));
  EXPECT_EQ(audio.musicChannelVolume(), 0) << "nothing raises it behind the mute";
  // With the half fade already slept, one and a half fade times have passed; the fade runs on
  // under the mute, so unmuting goes straight to full volume.
  std::this_thread::sleep_for(std::chrono::milliseconds(SdlAudio::kMusicFadeMs));
  audio.setMusic("GameMusic", false);
  EXPECT_EQ(audio.musicChannelVolume(), SdlAudio::kMusicVolume) << "faded in by now";
}

TEST_F(SdlAudioOnTheDummyDevice, MusicIsMadeOverFrames) {
  audio.setMusic("MenuMusic", false);
  EXPECT_FALSE(audio.musicPlaying()) << "a loop takes frames to make";
  EXPECT_GT(audio.soundBytes(), 0u) << "its making is under way";
  // Starts at 1 for the call above, so it counts setMusic() calls: music ready on the second call
  // would leave it at 2 and fail the check below.
  int frames = 1;
  for (; frames < 600 && !audio.musicPlaying(); ++frames) audio.setMusic("MenuMusic", false);
  EXPECT_TRUE(audio.musicPlaying());
  EXPECT_GT(frames, 2);
  EXPECT_EQ(audio.clipsMade(), 1u) << "the music alone";
  EXPECT_EQ(audio.soundBytes(), SoundSynth::music("MenuMusic", SoundSynth::kRate).size() * sizeof(int16_t));
}

TEST_F(SdlAudioOnTheDummyDevice, MusicNoLongerAskedForIsFreedAndMadeAgainWhenItComesBack) {
  // Returns at once if music is already playing, whatever its name, so the loop before must have
  // been stopped first, as the setMusic("GameMusic") call below does.
  const auto playUntilHeard = [&](const std::string& name) {
    for (int frame = 0; frame < 600 && !audio.musicPlaying(); ++frame) audio.setMusic(name, false);
    return audio.musicPlaying();
  };
  const size_t loopBytes = SoundSynth::music("MenuMusic", SoundSynth::kRate).size() * sizeof(int16_t);
  ASSERT_TRUE(playUntilHeard("MenuMusic"));
  audio.setMusic("GameMusic", false);
  EXPECT_FALSE(audio.musicPlaying()) << "the menu's loop stopped at once";
  ASSERT_TRUE(playUntilHeard("GameMusic"));
  // Two loops have been made by now, so clipsMade() counts the clips held and not all those ever
  // made.
  EXPECT_EQ(audio.clipsMade(), 1u) << "only the loop heard is kept";
  // loopBytes was measured on MenuMusic, so this also needs both loops to be the same length.
  EXPECT_EQ(audio.soundBytes(), loopBytes);
  audio.setMusic("", false);
  EXPECT_EQ(audio.soundBytes(), 0u) << "no music, no samples";
  ASSERT_TRUE(playUntilHeard("MenuMusic"));
  EXPECT_EQ(audio.soundBytes(), loopBytes);
}

// The first sample that is not silence, and every one after it.
std::vector<int16_t> fromFirstSound(std::vector<int16_t> samples) {
  // Samples 0, 0, 5, 0, 7 give 5, 0, 7; nothing but silence gives an empty vector.
  size_t first = 0;
  while (first < samples.size() && samples[first] == 0) ++first;
  samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(first));
  return samples;
}

std::vector<int16_t> samplesIn(const std::string& file) {
  const std::string bytes = readFile(file);
  // Whole samples only: 7 bytes, as when the file is read in the middle of a write, give 3 samples
  // and the odd byte is left out.
  std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
  return samples;
}

// SDL's disk driver writes what the device is handed to a file: the effect comes out sample for
// sample as it was made.
TEST(SdlAudioTest, TheDeviceIsHandedTheEffectAsItWasMade) {
  ScratchDir dir;
  const std::string file = dir.file("device.raw");
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  Log log(false);
  // Trimmed just as the recording will be, since silence the device writes ahead of the effect
  // cannot be told from silence the effect opens with.
  const std::vector<int16_t> made = fromFirstSound(SoundSynth::effect("CLEAR", SoundSynth::kRate));
  {
    SdlAudio audio;
    ASSERT_TRUE(audio.open(log)) << (log.lines().empty() ? "" : log.lines()[0].text);
    audio.playEffect("CLEAR");
    EXPECT_TRUE(within([&] { return audio.effectsPlaying() == 0; }));
    // Until the device has been handed what follows the effect too.
    EXPECT_TRUE(within([&] { return fromFirstSound(samplesIn(file)).size() > made.size(); }));
  }
  ::unsetenv("SDL_DISKAUDIOFILE");
  const std::vector<int16_t> heard = fromFirstSound(samplesIn(file));
  // Guards the two reads below, which need at least one sample beyond the effect.
  ASSERT_GT(heard.size(), made.size());
  EXPECT_TRUE(std::equal(made.begin(), made.end(), heard.begin()));
  EXPECT_EQ(heard[made.size()], 0) << "and nothing after it";
}

}  // namespace
}  // namespace ww::test
#endif
