#include "backends/sdl/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace ww {

namespace {
constexpr double kTau = 6.283185307179586;

// A mono buffer of floats mixed into, then clipped once into 16-bit samples.
class Track {
 public:
  Track(double seconds, int rate) : rate_(rate), samples_(static_cast<size_t>(seconds * rate), 0.0f) {}
  int rate() const { return rate_; }
  size_t size() const { return samples_.size(); }

  // A tone from `start` for `length` seconds: frequency gliding from f0 to f1, harmonics weighted,
  // with a quick attack and an exponential decay.
  void tone(double start, double length, double f0, double f1, double gain, double decay,
            std::initializer_list<double> harmonics = {1.0}, double attack = 0.004) {
    const size_t first = static_cast<size_t>(start * rate_);
    const size_t count = static_cast<size_t>(length * rate_);
    double phase = 0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
      const double t = static_cast<double>(i) / rate_;
      const double f = f0 + (f1 - f0) * (t / length);
      phase += kTau * f / rate_;
      double v = 0;
      int k = 1;
      for (double weight : harmonics) v += weight * std::sin(phase * k++);
      const double env = std::min(1.0, t / attack) * std::exp(-t * decay) * std::min(1.0, (length - t) / 0.01);
      samples_[first + i] += static_cast<float>(gain * env * v);
    }
  }
  // Filtered noise with a rise-and-fall envelope (a swoosh), its brightness sweeping up.
  void swoosh(double start, double length, double gain, uint32_t seed) {
    const size_t first = static_cast<size_t>(start * rate_);
    const size_t count = static_cast<size_t>(length * rate_);
    double low = 0, band = 0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
      seed = seed * 1664525u + 1013904223u;
      const double white = static_cast<double>(seed >> 8) / 8388608.0 - 1.0;
      const double t = static_cast<double>(i) / static_cast<double>(count);
      const double cutoff = 0.02 + 0.2 * t;  // a state-variable filter sweeping upward
      low += cutoff * band;
      band += cutoff * (white - low - 0.6 * band);
      const double env = std::sin(3.14159265 * t) * std::sin(3.14159265 * t);
      samples_[first + i] += static_cast<float>(gain * env * band);
    }
  }
  // A pad note that swells in and out over its whole length (for the music).
  void pad(double start, double length, double f, double gain) {
    const size_t first = static_cast<size_t>(start * rate_);
    const size_t count = static_cast<size_t>(length * rate_);
    for (size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / rate_;
      const double x = t / length;
      const double env = std::sin(3.14159265 * x);
      const double v = std::sin(kTau * f * t) + 0.3 * std::sin(kTau * 2 * f * t + 0.5) +
                       0.15 * std::sin(kTau * f * 1.003 * t);
      samples_[(first + i) % samples_.size()] += static_cast<float>(gain * env * env * v);
    }
  }

  std::vector<int16_t> pcm(double peak = 0.8) const {
    float top = 0;
    for (float s : samples_) top = std::max(top, std::abs(s));
    const double scale = top > 0 ? std::min(1.0, peak / top) : 1.0;
    std::vector<int16_t> out(samples_.size());
    for (size_t i = 0; i < samples_.size(); ++i)
      out[i] = static_cast<int16_t>(std::clamp(samples_[i] * scale, -1.0, 1.0) * 32767);
    return out;
  }

 private:
  int rate_;
  std::vector<float> samples_;
};

double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

using Maker = std::function<std::vector<int16_t>(int)>;

const std::map<std::string, Maker>& makers() {
  static const std::map<std::string, Maker> table = {
      // A letter taken on the wheel: a soft wooden tick.
      {"Click",
       [](int rate) {
         Track t(0.09, rate);
         t.tone(0, 0.09, 1250, 900, 0.5, 55, {1.0, 0.25});
         return t.pcm(0.45);
       }},
      // Another letter sound, a touch higher.
      {"clicksounds",
       [](int rate) {
         Track t(0.08, rate);
         t.tone(0, 0.08, 1500, 1150, 0.5, 60, {1.0, 0.2});
         return t.pcm(0.42);
       }},
      // A game-screen button.
      {"ClickBTN",
       [](int rate) {
         Track t(0.12, rate);
         t.tone(0, 0.12, 700, 620, 0.6, 35, {1.0, 0.35, 0.1});
         return t.pcm(0.5);
       }},
      // A menu button: a rounder two-step pop.
      {"MenuClick",
       [](int rate) {
         Track t(0.16, rate);
         t.tone(0, 0.07, 520, 560, 0.5, 40, {1.0, 0.3});
         t.tone(0.05, 0.11, 780, 820, 0.45, 35, {1.0, 0.3});
         return t.pcm(0.5);
       }},
      // A word found: a bright two-note bell chime.
      {"CLEAR",
       [](int rate) {
         Track t(0.8, rate);
         t.tone(0, 0.8, note(7), note(7), 0.5, 6, {1.0, 0.4, 0.15, 0.08});
         t.tone(0.09, 0.71, note(14), note(14), 0.45, 6, {1.0, 0.35, 0.12});
         return t.pcm(0.7);
       }},
      // A rejected word: a low, short buzz.
      {"ERROR",
       [](int rate) {
         Track t(0.32, rate);
         t.tone(0, 0.32, 120, 100, 0.5, 6, {1.0, 0.5, 0.33, 0.25, 0.2}, 0.01);
         return t.pcm(0.55);
       }},
      // A word found before: a soft double knock.
      {"alreadysound",
       [](int rate) {
         Track t(0.3, rate);
         t.tone(0, 0.12, 330, 300, 0.5, 25, {1.0, 0.3});
         t.tone(0.13, 0.15, 262, 240, 0.5, 22, {1.0, 0.3});
         return t.pcm(0.55);
       }},
      // A level complete: a rising arpeggio into a held major chord.
      {"LevelCompletesound",
       [](int rate) {
         Track t(1.7, rate);
         const int steps[] = {3, 7, 10, 15};  // C5 E5 G5 C6
         for (int i = 0; i < 4; ++i) t.tone(0.12 * i, 0.35, note(steps[i]), note(steps[i]), 0.45, 5, {1.0, 0.4, 0.2});
         for (int s : {3, 7, 10, 15}) t.tone(0.5, 1.2, note(s), note(s), 0.3, 2.2, {1.0, 0.45, 0.2, 0.1}, 0.02);
         return t.pcm(0.75);
       }},
      // A hint: a sparkle of quick high notes.
      {"hint",
       [](int rate) {
         Track t(0.7, rate);
         const int steps[] = {19, 26, 23, 31, 28, 35};
         for (int i = 0; i < 6; ++i) t.tone(0.06 * i, 0.3, note(steps[i]), note(steps[i]), 0.3, 12, {1.0, 0.2});
         return t.pcm(0.6);
       }},
      // The wheel shuffled: a swoosh.
      {"shufflesound",
       [](int rate) {
         Track t(0.45, rate);
         t.swoosh(0, 0.45, 1.0, 12345u);
         return t.pcm(0.6);
       }},
  };
  return table;
}
}  // namespace

const std::vector<std::string>& SoundSynth::effectNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, maker] : makers()) out.push_back(name);
    return out;
  }();
  return names;
}

std::vector<int16_t> SoundSynth::effect(const std::string& name, int sampleRate) {
  if (auto found = makers().find(name); found != makers().end()) return found->second(sampleRate);
  Track t(0.1, sampleRate);
  t.tone(0, 0.1, 880, 880, 0.5, 40);
  return t.pcm(0.4);
}

std::vector<int16_t> SoundSynth::music(const std::string& name, int sampleRate) {
  // Four chords of 2.4 s; the name picks the key and one of a few progressions.
  const uint32_t hash = static_cast<uint32_t>(std::hash<std::string>{}(name));
  const int key = static_cast<int>(hash % 7) - 12;  // around A3
  static const int progressions[3][4][3] = {
      {{0, 4, 7}, {-3, 0, 4}, {5, 9, 12}, {7, 11, 14}},    // I vi IV V
      {{0, 4, 7}, {5, 9, 12}, {-3, 0, 4}, {5, 9, 12}},     // I IV vi IV
      {{-3, 0, 4}, {5, 9, 12}, {0, 4, 7}, {7, 11, 14}},    // vi IV I V
  };
  const auto& chords = progressions[(hash / 7) % 3];
  const double bar = kMusicSeconds / 4;
  Track t(kMusicSeconds, sampleRate);
  for (int c = 0; c < 4; ++c) {
    // Each chord swells across one and a half bars, overlapping the next (wrapping at the end).
    for (int n = 0; n < 3; ++n) t.pad(bar * c, bar * 1.5, note(key + chords[c][n]), 0.18);
    t.pad(bar * c, bar * 1.5, note(key + chords[c][0] - 12), 0.14);
    // A soft bell on each beat, picking chord notes an octave up.
    for (int beat = 0; beat < 4; ++beat) {
      const int pick = chords[c][(beat + c) % 3] + 12;
      t.tone(bar * c + bar / 4 * beat, bar / 4, note(key + pick), note(key + pick), 0.07, 7, {1.0, 0.2});
    }
  }
  return t.pcm(0.5);
}

}  // namespace ww
