/*
 * Checks synthesized sound clips by their numbers: length, peak, last sample and likeness to one
 * another. The later helpers reduce a clip to a loudness curve and, where asked, its energy in
 * three frequency bands, so that clips made at different sample rates can be compared. The last
 * test makes each effect and one piece of music at two rates, then compares bands for clips
 * containing noise and the waves themselves for the rest.
 */
#ifdef WORDWHEEL_HAVE_SDL
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <set>
#include <string>
#include <utility>

#include "backends/sdl/SoundSynth.h"

namespace ww::test {
namespace {

// The rate for the tests that name it alone; the last test uses SoundSynth::kRate, which is a
// different constant.
constexpr int kRate = 44100;

double seconds(const std::vector<int16_t>& pcm) { return static_cast<double>(pcm.size()) / kRate; }
int peak(const std::vector<int16_t>& pcm) {
  int top = 0;
  // Widened to int, the lowest sample, -32768, has the magnitude 32768, which int16_t could not
  // hold.
  for (int16_t s : pcm) top = std::max(top, std::abs(static_cast<int>(s)));
  return top;
}

TEST(SoundSynthTest, EveryEffectTheGamePlaysIsMadeShortAudibleAndUnclipped) {
  for (const char* name : {"Click", "ClickBTN", "clicksounds", "ERROR", "CLEAR", "LevelCompletesound", "shufflesound",
                           "hint", "alreadysound", "MenuClick"}) {
    const auto& names = SoundSynth::effectNames();
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    const std::vector<int16_t> pcm = SoundSynth::effect(name, kRate);
    EXPECT_GT(seconds(pcm), 0.05) << name;
    EXPECT_LT(seconds(pcm), 2.0) << name;
    EXPECT_GT(peak(pcm), 8000) << name;
    EXPECT_LT(peak(pcm), 32767) << name;
    // Integer division drops the fraction, so a last sample from -63 to 63 passes.
    EXPECT_EQ(pcm.back() / 64, 0) << name << " ends in silence, so it does not click";
  }
}

TEST(SoundSynthTest, EffectsSoundDifferentFromEachOther) {
  std::set<std::vector<int16_t>> distinct;
  // Identical clips fall together in the set and leave it smaller than the list of names.
  for (const std::string& name : SoundSynth::effectNames()) distinct.insert(SoundSynth::effect(name, kRate));
  EXPECT_EQ(distinct.size(), SoundSynth::effectNames().size());
}

TEST(SoundSynthTest, AnyMusicNameGivesAQuietSeamlessLoop) {
  for (const char* name : {"MenuMusic", "GameMusic", "RewardMusic", "something new"}) {
    const std::vector<int16_t> pcm = SoundSynth::music(name, kRate);
    EXPECT_NEAR(seconds(pcm), SoundSynth::kMusicSeconds, 0.01) << name;
    EXPECT_GT(peak(pcm), 2000) << name;
    // The last sample leads into the first without a jump.
    EXPECT_LT(std::abs(pcm.back() - pcm.front()), 1500) << name;
  }
  // Each scene its own music: the menus, the game and the rewards.
  std::set<std::vector<int16_t>> scenes;
  for (const char* name : {"MenuMusic", "GameMusic", "RewardMusic"}) scenes.insert(SoundSynth::music(name, kRate));
  EXPECT_EQ(scenes.size(), 3u);
}

TEST(SoundSynthTest, AnUnknownEffectNameStillGivesASound) {
  EXPECT_GT(peak(SoundSynth::effect("no such clip", kRate)), 1000);
}

// The game keeps its clips at 22,050 Hz; each must sound as it does at 44,100 Hz.
struct Measures {
  std::vector<double> loudness;  // RMS of each 20 ms
  std::vector<double> bands;     // the share of the energy in 100-400 Hz, 400-1600 Hz and 1.6-6.4 kHz
};

// The energy of the clip's DFT bins from `fromHz` up to `toHz`.
double bandEnergy(const std::vector<int16_t>& pcm, int rate, double fromHz, double toHz) {
  const double n = static_cast<double>(pcm.size());
  double energy = 0;
  // Bin k stands for k * rate / n Hz. With 11025 samples at 22050 Hz the bins are 2 Hz apart, so
  // 100 to 400 Hz takes k from 50 to 199; leaving out the upper end keeps neighbouring bands from
  // counting a bin twice.
  for (auto k = static_cast<size_t>(std::ceil(fromHz * n / rate)); static_cast<double>(k) < toHz * n / rate; ++k) {
    const std::complex<double> turn = std::polar(1.0, -6.283185307179586 * static_cast<double>(k) / n);
    std::complex<double> at = 1, sum = 0;
    for (int16_t sample : pcm) {
      sum += at * static_cast<double>(sample);
      // Multiplying by a fixed rotation gives the next sample's factor without a sine and cosine
      // for each one.
      at *= turn;
    }
    energy += std::norm(sum);
  }
  return energy;
}

Measures measure(const std::vector<int16_t>& pcm, int rate, bool spectrum) {
  Measures m;
  // 441 samples at 22050 Hz and 882 at 44100 Hz, so entry i covers the same 20 ms at either rate.
  // A last part shorter than a window is left out.
  const size_t window = static_cast<size_t>(rate / 50);
  for (size_t at = 0; at + window <= pcm.size(); at += window) {
    double sum = 0;
    for (size_t i = at; i < at + window; ++i) sum += static_cast<double>(pcm[i]) * pcm[i];
    m.loudness.push_back(std::sqrt(sum / static_cast<double>(window)));
  }
  // The band sums go through the whole clip once for every bin, so they are made only on request.
  if (!spectrum) return m;
  double all = 0;
  for (double from : {100.0, 400.0, 1600.0}) all += m.bands.emplace_back(bandEnergy(pcm, rate, from, from * 4));
  // Dividing by the total cancels the clip's length and overall level, which differ between rates
  // and would hide a match.
  for (double& band : m.bands) band /= all;
  return m;
}

// Near 1 when one list is a positive multiple of the other: {1, 2} and {2, 4} give 10 / sqrt(5 *
// 20) = 1. The mean is not subtracted, a longer list is cut to the shorter, and silence in either
// gives 0, which fails the checks below.
double correlation(const std::vector<double>& a, const std::vector<double>& b) {
  const size_t n = std::min(a.size(), b.size());
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < n; ++i) {
    ab += a[i] * b[i];
    aa += a[i] * a[i];
    bb += b[i] * b[i];
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

TEST(SoundSynthTest, EveryClipSoundsTheSameAtTheGamesRateAsAtTwiceIt) {
  std::vector<std::pair<std::string, bool>> clips;
  for (const std::string& name : SoundSynth::effectNames()) clips.emplace_back(name, false);
  clips.emplace_back("GameMusic", true);
  for (const auto& [name, music] : clips) {
    const int low = SoundSynth::kRate, high = 2 * SoundSynth::kRate;
    const std::vector<int16_t> a = music ? SoundSynth::music(name, low) : SoundSynth::effect(name, low);
    const std::vector<int16_t> b = music ? SoundSynth::music(name, high) : SoundSynth::effect(name, high);
    // Twice the rate means twice the samples; the margin of one allows for rounding.
    EXPECT_NEAR(static_cast<double>(a.size()), static_cast<double>(b.size()) / 2, 1.0) << name;
    // A single Swoosh voice is enough to make the whole clip count as noise.
    bool tonal = true;
    for (const Voice& v : (music ? SoundSynth::musicScore(name) : SoundSynth::effectScore(name)).voices)
      tonal = tonal && v.kind != Voice::Kind::Swoosh;
    const Measures ma = measure(a, low, !tonal), mb = measure(b, high, !tonal);
    EXPECT_GT(correlation(ma.loudness, mb.loudness), 0.99) << name << ": the same rise and fall";
    if (!tonal) {
      // Noise is not the same wave at two rates, but its colour is.
      for (size_t i = 0; i < ma.bands.size(); ++i)
        EXPECT_NEAR(ma.bands[i], mb.bands[i], 0.06) << name << ": the same colour in band " << i;
      continue;
    }
    // Tones are functions of time: the low-rate clip is the high-rate one, every other sample.
    std::vector<double> wave, halved;
    // Sample i at the low rate and sample 2i at the high rate fall at the same moment: a[10] is
    // compared with b[20]. Both bounds are needed, as the lengths may differ by a sample from
    // exactly half.
    for (size_t i = 0; i < a.size() && 2 * i < b.size(); ++i) {
      wave.push_back(a[i]);
      halved.push_back(b[2 * i]);
    }
    EXPECT_GT(correlation(wave, halved), 0.999) << name << ": the same wave";
  }
}

}  // namespace
}  // namespace ww::test
#endif
