#ifdef WORDWHEEL_HAVE_SDL
#include "backends/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/Log.h"

namespace ww::test {
namespace {

// Frames at 60 per second until the condition holds or a few seconds pass (the clips are made on
// a worker thread).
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

}  // namespace
}  // namespace ww::test
#endif
