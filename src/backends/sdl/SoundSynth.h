#pragma once
// The game's sounds, made from sine waves, noise and envelopes (no audio files): effects by clip
// name and a quiet looping music bed for any music clip name. A sound is a Score (its voices);
// ClipMaker turns a score into mono signed 16-bit samples at any rate, all at once or a slice at a
// time. Every voice is a function of time, so a clip sounds the same at 22,050 Hz as at 44,100 Hz.
//
//   std::vector<int16_t> chime = SoundSynth::effect("CLEAR", SoundSynth::kRate);
//   ClipMaker music(SoundSynth::musicScore("GameMusic"), SoundSynth::kRate);
#include <cstdint>
#include <string>
#include <vector>

#include "backends/sdl/ClipMaker.h"

namespace ww {

class SoundSynth {
 public:
  // Plenty for these sounds: their highest partials are well under 11 kHz.
  static constexpr int kRate = 22050;
  static constexpr double kMusicSeconds = 9.6;

  // The effect clips the game plays, each with its own character.
  static const std::vector<std::string>& effectNames();
  // A known effect, or a short neutral blip for an unknown name.
  static Score effectScore(const std::string& name);
  // A soft chord loop; its length is a whole number of bars, so it loops without a seam.
  // Different names give different keys and progressions.
  static Score musicScore(const std::string& name);

  // The same, made at once.
  static std::vector<int16_t> effect(const std::string& name, int sampleRate);
  static std::vector<int16_t> music(const std::string& name, int sampleRate);
};

}  // namespace ww
