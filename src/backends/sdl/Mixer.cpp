/*
 * Keeps a fixed set of channels, each a view of someone else's samples, and sums them into an
 * output buffer. An empty view is what marks a channel free, so starting, halting and running out
 * all come down to setting or clearing it. Nothing here locks.
 */
#include "backends/sdl/Mixer.h"

#include <algorithm>

namespace ww {

int Mixer::play(std::span<const int16_t> clip, int channel, bool loop) {
  if (clip.empty()) return -1;
  if (channel == kAnyEffectChannel) {
    // The second condition ends the search once a free channel has replaced the wildcard.
    for (int c = kMusicChannel + 1; c < kChannels && channel == kAnyEffectChannel; ++c)
      if (!playing(c)) channel = c;
    if (channel == kAnyEffectChannel) return -1;
  }
  if (!valid(channel)) return -1;
  Channel& chosen = channels_[static_cast<size_t>(channel)];
  chosen.clip = clip;
  chosen.position = 0;
  chosen.loop = loop;
  return channel;
}

void Mixer::halt(int channel) {
  if (valid(channel)) channels_[static_cast<size_t>(channel)].clip = {};
}

void Mixer::haltAll() {
  for (Channel& channel : channels_) channel.clip = {};
}

void Mixer::setVolume(int channel, int volume) {
  if (valid(channel)) channels_[static_cast<size_t>(channel)].volume = std::clamp(volume, 0, kMaxVolume);
}

int Mixer::volume(int channel) const { return valid(channel) ? channels_[static_cast<size_t>(channel)].volume : 0; }

bool Mixer::playing(int channel) const { return valid(channel) && !channels_[static_cast<size_t>(channel)].clip.empty(); }

int Mixer::playingCount() const {
  return static_cast<int>(std::count_if(channels_.begin(), channels_.end(), [](const Channel& c) { return !c.clip.empty(); }));
}

void Mixer::addInto(int16_t* out, const int16_t* in, size_t samples, int volume) {
  // Each sample scaled first (truncating toward zero), then added and held to 16 bits.
  for (size_t i = 0; i < samples; ++i) {
    // At volume 40, a sample of 1000 adds 40000 / 128 = 312, and -1000 adds -312.
    const int scaled = in[i] * volume / kMaxVolume;
    // The sum is taken as int, so 30000 + 10000 is held to 32767 instead of wrapping.
    out[i] = static_cast<int16_t>(std::clamp(scaled + out[i], -32768, 32767));
  }
}

void Mixer::mixChannel(Channel& channel, int16_t* out, size_t samples) {
  // A looping clip of 200 samples fills a 512-sample buffer as 200, 200 and 112, leaving position
  // at 112 for the next call.
  while (samples > 0 && !channel.clip.empty()) {
    const size_t count = std::min(samples, channel.clip.size() - channel.position);
    // A channel at volume 0 still advances, so it keeps its place in time.
    if (channel.volume > 0) addInto(out, channel.clip.data() + channel.position, count, channel.volume);
    channel.position += count;
    out += count;
    samples -= count;
    if (channel.position < channel.clip.size()) continue;
    channel.position = 0;
    if (!channel.loop) channel.clip = {};
  }
}

void Mixer::mix(int16_t* out, size_t samples) {
  std::fill(out, out + samples, int16_t{0});
  for (Channel& channel : channels_) mixChannel(channel, out, samples);
}

}  // namespace ww
