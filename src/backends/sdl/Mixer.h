#pragma once
// The game's own mixer: a few channels of 16-bit clips added into the device's buffer, each at its
// own volume (0 to kMaxVolume), with 16-bit saturation, as SDL_MixAudioFormat adds them. Channel 0
// is kept for the music (a clip played on it may loop); effects take the first free channel after
// it, and an effect with no channel free is not heard. No SDL in here: SdlAudio calls mix() from the
// device's callback and guards every other call with the device's lock.
//
//   Mixer mixer;
//   mixer.play(clip);                                   // an effect, once
//   mixer.play(loop, Mixer::kMusicChannel, true);       // the music, looping
//   mixer.setVolume(Mixer::kMusicChannel, 40);
//   mixer.mix(buffer, samples);                         // from the audio callback
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace ww {

class Mixer {
 public:
  static constexpr int kChannels = 16;
  static constexpr int kMusicChannel = 0;
  static constexpr int kMaxVolume = 128;

  // Starts the clip on the channel (kAnyEffectChannel: the first free one after the music's),
  // from its start, at the channel's volume. The clip's samples must outlive its playing. Returns
  // the channel, or -1 when none is free or the clip is empty.
  static constexpr int kAnyEffectChannel = -1;
  int play(std::span<const int16_t> clip, int channel = kAnyEffectChannel, bool loop = false);
  void halt(int channel);
  void haltAll();
  // Volumes out of range are held to 0 to kMaxVolume; every channel starts at kMaxVolume.
  void setVolume(int channel, int volume);
  int volume(int channel) const;
  bool playing(int channel) const;
  int playingCount() const;

  // Fills `out` with the sum of the playing channels (silence when none plays); a clip that ends
  // frees its channel, a looping one starts over within the same buffer.
  void mix(int16_t* out, size_t samples);

 private:
  struct Channel {
    std::span<const int16_t> clip;
    size_t position = 0;
    bool loop = false;
    int volume = kMaxVolume;
  };
  static bool valid(int channel) { return channel >= 0 && channel < kChannels; }
  static void addInto(int16_t* out, const int16_t* in, size_t samples, int volume);
  void mixChannel(Channel& channel, int16_t* out, size_t samples);

  std::array<Channel, kChannels> channels_{};
};

}  // namespace ww
