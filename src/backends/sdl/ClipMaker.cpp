#include "backends/sdl/ClipMaker.h"

#include <algorithm>
#include <cmath>

namespace ww {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2 * kPi;

size_t samplesOf(double seconds, int rate) { return static_cast<size_t>(seconds * rate); }

// What one sample of a voice costs, in sine evaluations or the like.
size_t costOf(const Voice& voice) {
  switch (voice.kind) {
    case Voice::Kind::Tone:
      return static_cast<size_t>(voice.harmonicCount) + 1;
    case Voice::Kind::Pad:
      return 3;
    case Voice::Kind::Swoosh:
      return 1;
  }
  return 1;
}

// The swoosh's band-pass centre sweeps from 140 Hz to 1.5 kHz (the sweep of the coefficients 0.02 to
// 0.22 at 44.1 kHz it was first tuned at); the state-variable filter's coefficient for that
// frequency at this rate.
double swooshCoefficient(double t, int rate) {
  const double hz = 44100 / kPi * std::asin((0.02 + 0.2 * t) / 2);
  return 2 * std::sin(kPi * std::min(hz, rate / 6.0) / rate);
}
}  // namespace

Voice& Score::add(Voice::Kind kind, double start, double length, double gain) {
  Voice& v = voices.emplace_back();
  v.kind = kind;
  v.start = start;
  v.length = length;
  v.gain = gain;
  return v;
}

void Score::tone(double start, double length, double f0, double f1, double gain, double decay,
                 std::initializer_list<double> harmonics, double attack) {
  Voice& v = add(Voice::Kind::Tone, start, length, gain);
  v.f0 = f0;
  v.f1 = f1;
  v.decay = decay;
  v.attack = attack;
  v.harmonicCount = 0;
  for (double weight : harmonics)
    if (v.harmonicCount < static_cast<int>(v.harmonics.size()))
      v.harmonics[static_cast<size_t>(v.harmonicCount++)] = weight;
}

void Score::swoosh(double start, double length, double gain, uint32_t seed) {
  add(Voice::Kind::Swoosh, start, length, gain).seed = seed;
}

void Score::pad(double start, double length, double f, double gain) {
  Voice& v = add(Voice::Kind::Pad, start, length, gain);
  v.f0 = v.f1 = f;
}

ClipMaker::ClipMaker(Score score, int sampleRate) : score_(std::move(score)), rate_(std::max(sampleRate, 1)) {}

bool ClipMaker::step(size_t budget) {
  if (done_) return true;
  if (!started_) {
    mix_.assign(samplesOf(score_.seconds, rate_), 0.0f);
    started_ = true;
  }
  while (voice_ < score_.voices.size()) {
    const Voice& voice = score_.voices[voice_];
    const size_t count = samplesOf(voice.length, rate_);
    if (position_ == 0 && voice.kind == Voice::Kind::Swoosh) {
      low_ = band_ = 0;
      noise_ = voice.seed;
    }
    const size_t slice = std::min(count - std::min(position_, count), std::max<size_t>(1, budget / costOf(voice)));
    mixSlice(voice, position_, position_ + slice);
    position_ += slice;
    if (position_ >= count) {
      ++voice_;
      position_ = 0;
    }
    const size_t spent = slice * costOf(voice);
    if (spent >= budget) break;
    budget -= spent;
  }
  if (voice_ >= score_.voices.size()) finish();
  return done_;
}

void ClipMaker::mixSlice(const Voice& v, size_t from, size_t to) {
  // The voice's first sample is the clip's first at or after its start; t is the voice's own time
  // at each sample, so a voice starting between two samples is heard at the same moment at any rate.
  const size_t first = static_cast<size_t>(std::ceil(v.start * rate_ - 1e-9));
  const double offset = static_cast<double>(first) / rate_ - v.start;
  const size_t size = mix_.size();
  if (size == 0) return;
  const double rate = rate_;
  switch (v.kind) {
    case Voice::Kind::Tone:
      for (size_t i = from; i < to && first + i < size; ++i) {
        const double t = static_cast<double>(i) / rate + offset;
        // The phase of a linear glide, integrated exactly: the same wave at any sample rate.
        const double phase = kTau * (v.f0 * t + (v.f1 - v.f0) * t * t / (2 * v.length));
        double s = 0;
        for (int k = 0; k < v.harmonicCount; ++k) s += v.harmonics[static_cast<size_t>(k)] * std::sin(phase * (k + 1));
        const double env = std::min(1.0, t / v.attack) * std::exp(-t * v.decay) * std::min(1.0, (v.length - t) / 0.01);
        mix_[first + i] += static_cast<float>(v.gain * env * s);
      }
      break;
    case Voice::Kind::Swoosh: {
      const double count = static_cast<double>(samplesOf(v.length, rate_));
      for (size_t i = from; i < to && first + i < size; ++i) {
        noise_ = noise_ * 1664525u + 1013904223u;
        const double white = static_cast<double>(noise_ >> 8) / 8388608.0 - 1.0;
        const double x = static_cast<double>(i) / count;
        const double c = swooshCoefficient(x, rate_);
        low_ += c * band_;
        band_ += c * (white - low_ - 0.6 * band_);
        const double env = std::sin(kPi * x) * std::sin(kPi * x);
        mix_[first + i] += static_cast<float>(v.gain * env * band_);
      }
      break;
    }
    case Voice::Kind::Pad:
      for (size_t i = from; i < to; ++i) {
        const double t = static_cast<double>(i) / rate + offset;
        const double env = std::sin(kPi * t / v.length);
        const double s = std::sin(kTau * v.f0 * t) + 0.3 * std::sin(kTau * 2 * v.f0 * t + 0.5) +
                         0.15 * std::sin(kTau * v.f0 * 1.003 * t);
        mix_[(first + i) % size] += static_cast<float>(v.gain * env * env * s);
      }
      break;
  }
}

void ClipMaker::finish() {
  float top = 0;
  for (float s : mix_) top = std::max(top, std::abs(s));
  const double scale = top > 0 ? std::min(1.0, score_.peak / top) : 1.0;
  pcm_.resize(mix_.size());
  for (size_t i = 0; i < mix_.size(); ++i)
    pcm_[i] = static_cast<int16_t>(std::clamp(mix_[i] * scale, -1.0, 1.0) * 32767);
  std::vector<float>().swap(mix_);
  done_ = true;
}

}  // namespace ww
