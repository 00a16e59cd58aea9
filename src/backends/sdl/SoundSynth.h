#pragma once
// The game's sounds, made at start-up from sine waves, noise and envelopes (no audio files):
// effects by clip name and a quiet looping music bed for any music clip name. Mono, signed
// 16-bit samples at the given rate.
//
//   std::vector<int16_t> chime = SoundSynth::effect("CLEAR", 44100);
#include <cstdint>
#include <string>
#include <vector>

namespace ww {

class SoundSynth {
 public:
  // The effect clips the game plays, each with its own character.
  static const std::vector<std::string>& effectNames();
  // A known effect, or a short neutral blip for an unknown name.
  static std::vector<int16_t> effect(const std::string& name, int sampleRate);
  // A soft chord loop; its sample count is a whole number of bars, so it loops without a seam.
  // Different names give different keys and progressions.
  static std::vector<int16_t> music(const std::string& name, int sampleRate);
  static constexpr double kMusicSeconds = 9.6;
};

}  // namespace ww
