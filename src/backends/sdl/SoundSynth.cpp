#include "backends/sdl/SoundSynth.h"

#include <cmath>
#include <functional>
#include <map>

#include "platform/NameHash.h"

namespace ww {

namespace {

double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

using Maker = std::function<Score()>;

const std::map<std::string, Maker>& makers() {
  static const std::map<std::string, Maker> table = {
      // A letter taken on the wheel: a soft wooden tick.
      {"Click",
       [] {
         Score t{0.09, 0.45};
         t.tone(0, 0.09, 1250, 900, 0.5, 55, {1.0, 0.25});
         return t;
       }},
      // Another letter sound, a touch higher.
      {"clicksounds",
       [] {
         Score t{0.08, 0.42};
         t.tone(0, 0.08, 1500, 1150, 0.5, 60, {1.0, 0.2});
         return t;
       }},
      // A game-screen button.
      {"ClickBTN",
       [] {
         Score t{0.12, 0.5};
         t.tone(0, 0.12, 700, 620, 0.6, 35, {1.0, 0.35, 0.1});
         return t;
       }},
      // A menu button: a rounder two-step pop.
      {"MenuClick",
       [] {
         Score t{0.16, 0.5};
         t.tone(0, 0.07, 520, 560, 0.5, 40, {1.0, 0.3});
         t.tone(0.05, 0.11, 780, 820, 0.45, 35, {1.0, 0.3});
         return t;
       }},
      // A word found: a bright two-note bell chime.
      {"CLEAR",
       [] {
         Score t{0.8, 0.7};
         t.tone(0, 0.8, note(7), note(7), 0.5, 6, {1.0, 0.4, 0.15, 0.08});
         t.tone(0.09, 0.71, note(14), note(14), 0.45, 6, {1.0, 0.35, 0.12});
         return t;
       }},
      // A rejected word: a low, short buzz.
      {"ERROR",
       [] {
         Score t{0.32, 0.55};
         t.tone(0, 0.32, 120, 100, 0.5, 6, {1.0, 0.5, 0.33, 0.25, 0.2}, 0.01);
         return t;
       }},
      // A word found before: a soft double knock.
      {"alreadysound",
       [] {
         Score t{0.3, 0.55};
         t.tone(0, 0.12, 330, 300, 0.5, 25, {1.0, 0.3});
         t.tone(0.13, 0.15, 262, 240, 0.5, 22, {1.0, 0.3});
         return t;
       }},
      // A level complete: a rising arpeggio into a held major chord.
      {"LevelCompletesound",
       [] {
         Score t{1.7, 0.75};
         const int steps[] = {3, 7, 10, 15};  // C5 E5 G5 C6
         for (int i = 0; i < 4; ++i) t.tone(0.12 * i, 0.35, note(steps[i]), note(steps[i]), 0.45, 5, {1.0, 0.4, 0.2});
         for (int s : {3, 7, 10, 15}) t.tone(0.5, 1.2, note(s), note(s), 0.3, 2.2, {1.0, 0.45, 0.2, 0.1}, 0.02);
         return t;
       }},
      // A hint: a sparkle of quick high notes.
      {"hint",
       [] {
         Score t{0.7, 0.6};
         const int steps[] = {19, 26, 23, 31, 28, 35};
         for (int i = 0; i < 6; ++i) t.tone(0.06 * i, 0.3, note(steps[i]), note(steps[i]), 0.3, 12, {1.0, 0.2});
         return t;
       }},
      // The wheel shuffled: a swoosh.
      {"shufflesound",
       [] {
         Score t{0.45, 0.6};
         t.swoosh(0, 0.45, 1.0, 12345u);
         return t;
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

Score SoundSynth::effectScore(const std::string& name) {
  if (auto found = makers().find(name); found != makers().end()) return found->second();
  Score t{0.1, 0.4};
  t.tone(0, 0.1, 880, 880, 0.5, 40);
  return t;
}

Score SoundSynth::musicScore(const std::string& name) {
  // Four chords of 2.4 s; the name picks the key and one of a few progressions.
  const uint32_t hash = nameHash(name);
  const int key = static_cast<int>(hash % 7) - 12;  // around A3
  static const int progressions[3][4][3] = {
      {{0, 4, 7}, {-3, 0, 4}, {5, 9, 12}, {7, 11, 14}},  // I vi IV V
      {{0, 4, 7}, {5, 9, 12}, {-3, 0, 4}, {5, 9, 12}},   // I IV vi IV
      {{-3, 0, 4}, {5, 9, 12}, {0, 4, 7}, {7, 11, 14}},  // vi IV I V
  };
  const auto& chords = progressions[(hash / 7) % 3];
  const double bar = kMusicSeconds / 4;
  Score t{kMusicSeconds, 0.5};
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
  return t;
}

namespace {
std::vector<int16_t> makeAtOnce(Score score, int sampleRate) {
  ClipMaker maker(std::move(score), sampleRate);
  while (!maker.step(size_t{1} << 20)) {
  }
  return maker.take();
}
}  // namespace

std::vector<int16_t> SoundSynth::effect(const std::string& name, int sampleRate) {
  return makeAtOnce(effectScore(name), sampleRate);
}

std::vector<int16_t> SoundSynth::music(const std::string& name, int sampleRate) {
  return makeAtOnce(musicScore(name), sampleRate);
}

}  // namespace ww
