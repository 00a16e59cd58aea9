#ifdef WORDWHEEL_HAVE_SDL
#include "backends/sdl/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace ww::test {
namespace {

constexpr int kRate = 44100;

double seconds(const std::vector<int16_t>& pcm) { return static_cast<double>(pcm.size()) / kRate; }
int peak(const std::vector<int16_t>& pcm) {
  int top = 0;
  for (int16_t s : pcm) top = std::max(top, std::abs(static_cast<int>(s)));
  return top;
}

TEST(SoundSynthTest, EveryEffectTheGamePlaysIsMadeShortAudibleAndUnclipped) {
  for (const char* name : {"Click", "ClickBTN", "clicksounds", "ERROR", "CLEAR", "LevelCompletesound",
                           "shufflesound", "hint", "alreadysound", "MenuClick"}) {
    const auto& names = SoundSynth::effectNames();
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    const std::vector<int16_t> pcm = SoundSynth::effect(name, kRate);
    EXPECT_GT(seconds(pcm), 0.05) << name;
    EXPECT_LT(seconds(pcm), 2.0) << name;
    EXPECT_GT(peak(pcm), 8000) << name;
    EXPECT_LT(peak(pcm), 32767) << name;
    EXPECT_EQ(pcm.back() / 64, 0) << name << " ends in silence, so it does not click";
  }
}

TEST(SoundSynthTest, EffectsSoundDifferentFromEachOther) {
  std::set<std::vector<int16_t>> distinct;
  for (const std::string& name : SoundSynth::effectNames()) distinct.insert(SoundSynth::effect(name, kRate));
  EXPECT_EQ(distinct.size(), SoundSynth::effectNames().size());
}

TEST(SoundSynthTest, AnyMusicNameGivesAQuietSeamlessLoop) {
  for (const char* name : {"MenuMusic", "GameMusic", "music", "something new"}) {
    const std::vector<int16_t> pcm = SoundSynth::music(name, kRate);
    EXPECT_NEAR(seconds(pcm), SoundSynth::kMusicSeconds, 0.01) << name;
    EXPECT_GT(peak(pcm), 2000) << name;
    // The last sample leads into the first without a jump.
    EXPECT_LT(std::abs(pcm.back() - pcm.front()), 1500) << name;
  }
  EXPECT_NE(SoundSynth::music("MenuMusic", kRate), SoundSynth::music("GameMusic", kRate));
}

TEST(SoundSynthTest, AnUnknownEffectNameStillGivesASound) {
  EXPECT_GT(peak(SoundSynth::effect("no such clip", kRate)), 1000);
}

}  // namespace
}  // namespace ww::test
#endif
