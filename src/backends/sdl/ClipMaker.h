#pragma once
// A sound clip made a slice at a time, on the calling thread: its voices (tones, swooshes, pads) are
// mixed into a float buffer a bounded number of samples per step, then the mix is scaled to its peak
// and clipped into 16-bit samples once, and the floats are freed there and then. The frame loop
// spreads a clip's making over frames this way; no thread is involved, so the browser build makes
// its sounds with the same code.
//
//   ClipMaker maker(score, 22050);
//   while (!maker.step(4096)) {}   // or one step a frame
//   std::vector<int16_t> pcm = maker.take();
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ww {

// One sound in a clip. Every voice is a function of its own time in seconds, so it sounds the
// same at any sample rate.
struct Voice {
  enum class Kind {
    Tone,    // a tone gliding from f0 to f1 with weighted harmonics, a quick attack and an exponential decay
    Swoosh,  // filtered noise with a rise-and-fall envelope, its brightness sweeping upward
    Pad,     // a note swelling in and out over its whole length, wrapping round the clip's end
  };
  Kind kind = Kind::Tone;
  double start = 0, length = 0;
  double f0 = 0, f1 = 0;  // Hz (a pad uses f0)
  double gain = 0;
  double decay = 0, attack = 0.004;  // tones
  std::array<double, 5> harmonics{1.0};
  int harmonicCount = 1;
  uint32_t seed = 0;  // swooshes
};

// What a clip is made of: its length, the peak its loudest sample is scaled to, and its voices.
struct Score {
  Score() = default;
  Score(double seconds, double peak) : seconds(seconds), peak(peak) {}

  double seconds = 0;
  double peak = 0.8;
  std::vector<Voice> voices;

  void tone(double start, double length, double f0, double f1, double gain, double decay,
            std::initializer_list<double> harmonics = {1.0}, double attack = 0.004);
  void swoosh(double start, double length, double gain, uint32_t seed);
  void pad(double start, double length, double f, double gain);

 private:
  Voice& add(Voice::Kind kind, double start, double length, double gain);
};

class ClipMaker {
 public:
  ClipMaker(Score score, int sampleRate);

  // Mixes up to `budget` more voice samples (a tone's sample counts once per harmonic and once for
  // its envelope); once every voice is in, makes the 16-bit clip and frees the mix. True once the
  // clip is made.
  bool step(size_t budget);
  bool done() const { return done_; }
  // The clip, once done (the maker is spent after).
  std::vector<int16_t> take() { return std::move(pcm_); }
  // The bytes of float mix held now (none before the first step and none once done).
  size_t workBytes() const { return mix_.capacity() * sizeof(float); }

 private:
  void mixSlice(const Voice& voice, size_t from, size_t to);
  void finish();

  Score score_;
  int rate_;
  std::vector<float> mix_;
  std::vector<int16_t> pcm_;
  size_t voice_ = 0;     // the voice being mixed
  size_t position_ = 0;  // how many of its samples are in
  // A swoosh's filter and noise run sample after sample; their state carries across slices.
  double low_ = 0, band_ = 0;
  uint32_t noise_ = 0;
  bool started_ = false;
  bool done_ = false;
};

}  // namespace ww
