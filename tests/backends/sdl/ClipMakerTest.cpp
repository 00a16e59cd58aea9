/*
 * Drives ClipMaker from a Score to finished samples in bounded steps, and compares the result with
 * what SoundSynth makes in one call. The calls go in order: step until it returns true, then take
 * the clip.
 */
#ifdef WORDWHEEL_HAVE_SDL
#include <gtest/gtest.h>

#include "backends/sdl/ClipMaker.h"
#include "backends/sdl/SoundSynth.h"

namespace ww::test {
namespace {

TEST(ClipMakerTest, AClipMadeASliceAtATimeIsTheClipMadeAtOnce) {
  for (const char* name : {"GameMusic", "shufflesound", "LevelCompletesound"}) {
    const bool music = std::string(name) == "GameMusic";
    ClipMaker maker(music ? SoundSynth::musicScore(name) : SoundSynth::effectScore(name), SoundSynth::kRate);
    int steps = 0;
    while (!maker.step(500)) ++steps;
    EXPECT_GT(steps, 10) << name << " is made over many steps";
    const std::vector<int16_t> whole =
        music ? SoundSynth::music(name, SoundSynth::kRate) : SoundSynth::effect(name, SoundSynth::kRate);
    EXPECT_EQ(maker.take(), whole) << name;
  }
}

TEST(ClipMakerTest, TheFloatMixIsHeldOnlyWhileTheClipIsBeingMade) {
  ClipMaker maker(SoundSynth::musicScore("MenuMusic"), SoundSynth::kRate);
  EXPECT_EQ(maker.workBytes(), 0u) << "nothing before the first step";
  // The clip must still be unfinished here, or the floats would be gone before they are measured.
  EXPECT_FALSE(maker.step(1000));
  // One small step already holds at least a float for every sample of the whole clip.
  EXPECT_GE(maker.workBytes(), static_cast<size_t>(SoundSynth::kMusicSeconds * SoundSynth::kRate) * sizeof(float));
  while (!maker.step(100000)) {
  }
  EXPECT_EQ(maker.workBytes(), 0u) << "the floats go as soon as the clip is made";
  EXPECT_TRUE(maker.done());
  EXPECT_EQ(maker.take().size(), static_cast<size_t>(SoundSynth::kMusicSeconds * SoundSynth::kRate));
}

TEST(ClipMakerTest, AnEmptyScoreIsAnEmptyClip) {
  ClipMaker maker(Score{}, SoundSynth::kRate);
  EXPECT_TRUE(maker.step(1));
  EXPECT_TRUE(maker.take().empty());
}

}  // namespace
}  // namespace ww::test
#endif
