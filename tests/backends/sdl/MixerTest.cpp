/*
 * Drives the mixer by hand, with no audio device: clips are started on channels, mix() is asked
 * for a buffer of samples, and the buffer is compared with exact values. Successive mix() calls
 * stand for successive device buffers, so a channel's position has to carry over between them. For
 * volume and clipping the reference is SDL's own mixing, and the match must be exact to the
 * sample.
 */
#ifdef WORDWHEEL_HAVE_SDL
#include "backends/sdl/Mixer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace ww::test {
namespace {

using Samples = std::vector<int16_t>;

// What SDL itself makes of the same clips at the same volumes, added one after the other into
// silence: the sum the game heard through SDL's mixing before it mixed for itself.
Samples mixedBySdl(const std::vector<std::pair<Samples, int>>& clips, size_t samples) {
  // Starts from zeros because SDL_MixAudioFormat adds to what the buffer already holds and clips
  // the sum to the 16-bit range. Its length is in bytes, hence the sizeof, and min() keeps a short
  // clip from being read past its end.
  Samples out(samples, 0);
  for (const auto& [clip, volume] : clips)
    SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out.data()), reinterpret_cast<const Uint8*>(clip.data()),
                       AUDIO_S16SYS, static_cast<Uint32>(std::min(samples, clip.size()) * sizeof(int16_t)), volume);
  return out;
}

// The sum is made in int and then narrowed, so the caller picks values that fit: ramp(-8000, 80,
// 200) ends at -8000 + 199 * 80 = 7920.
Samples ramp(int16_t from, int16_t step, size_t count) {
  Samples out(count);
  for (size_t i = 0; i < count; ++i) out[i] = static_cast<int16_t>(from + static_cast<int>(i) * step);
  return out;
}

struct SumCase {
  const char* what;
  std::vector<std::pair<Samples, int>> clips;  // each played on a channel of its own at this volume
};

TEST(MixerTest, TheSumIsSdlsSampleForSample) {
  // Worked values: -1001 at volume 40 is -1001 * 40 / 128 = -312.8, cut to -312. 30000 + 20000 is
  // held at 32767. -30000 with -20000 at volume 100 is -30000 - 15625, held at -32768. The two
  // extremes add up to -1 with no clipping.
  const std::vector<SumCase> cases = {
      {"one clip at full volume", {{ramp(-300, 7, 200), 128}}},
      {"one clip at the music's volume, odd samples truncated toward zero", {{ramp(-1001, 13, 200), 40}}},
      {"two loud clips held at the top", {{Samples(200, 30000), 128}, {Samples(200, 20000), 128}}},
      {"two loud clips held at the bottom", {{Samples(200, -30000), 128}, {Samples(200, -20000), 100}}},
      {"a short clip and a long one", {{ramp(5, 3, 50), 128}, {ramp(-8000, 80, 200), 64}}},
      {"a silent channel adds nothing", {{ramp(1, 1, 200), 0}, {ramp(100, -1, 200), 128}}},
      {"the extremes at full volume", {{Samples(200, -32768), 128}, {Samples(200, 32767), 128}}},
  };
  for (const SumCase& c : cases) {
    Mixer mixer;
    // Starts at 1 to leave the music's channel out, and counts up so that the clips of a case
    // sound together instead of replacing one another.
    int channel = 1;
    for (const auto& [clip, volume] : c.clips) {
      mixer.setVolume(channel, volume);
      ASSERT_EQ(mixer.play(clip, channel), channel) << c.what;
      ++channel;
    }
    // The filling is not zero, so a mix() that added to the old contents instead of replacing them
    // would fail.
    Samples out(200, 1234);  // whatever the device's buffer held before
    mixer.mix(out.data(), out.size());
    EXPECT_EQ(out, mixedBySdl(c.clips, 200)) << c.what;
  }
}

TEST(MixerTest, NothingPlayingIsSilence) {
  Mixer mixer;
  // Filled with -5 so that leaving the buffer untouched would not pass for silence.
  Samples out(64, -5);
  mixer.mix(out.data(), out.size());
  EXPECT_EQ(out, Samples(64, 0));
}

TEST(MixerTest, AClipEndsWithinABufferAndFreesItsChannel) {
  Mixer mixer;
  const Samples clip = ramp(10, 10, 5);
  // With no channel named, the mixer picks a free one itself.
  const int channel = mixer.play(clip);
  ASSERT_EQ(channel, 1) << "the first channel after the music's";
  Samples out(8);
  mixer.mix(out.data(), out.size());
  // The clip has five samples and the buffer eight, so the last three must be silence, and the
  // channel is free as soon as this call returns.
  EXPECT_EQ(out, (Samples{10, 20, 30, 40, 50, 0, 0, 0}));
  EXPECT_FALSE(mixer.playing(channel));
  EXPECT_EQ(mixer.playingCount(), 0);
}

TEST(MixerTest, AClipCarriesOnInTheNextBuffer) {
  Mixer mixer;
  const Samples clip = ramp(1, 1, 6);
  mixer.play(clip);
  Samples first(4), second(4);
  mixer.mix(first.data(), first.size());
  mixer.mix(second.data(), second.size());
  EXPECT_EQ(first, (Samples{1, 2, 3, 4}));
  EXPECT_EQ(second, (Samples{5, 6, 0, 0}));
}

TEST(MixerTest, ALoopStartsOverWithinTheSameBufferAndKeepsPlaying) {
  Mixer mixer;
  const Samples loop = {1, 2, 3};
  ASSERT_EQ(mixer.play(loop, Mixer::kMusicChannel, true), Mixer::kMusicChannel);
  Samples out(8);
  mixer.mix(out.data(), out.size());
  EXPECT_EQ(out, (Samples{1, 2, 3, 1, 2, 3, 1, 2}));
  // Eight samples are two rounds of three and two more, so the loop stands at its third sample:
  // the next two are 3 and then 1.
  mixer.mix(out.data(), 2);
  EXPECT_EQ(out[0], 3);
  EXPECT_EQ(out[1], 1);
  EXPECT_TRUE(mixer.playing(Mixer::kMusicChannel));
  mixer.halt(Mixer::kMusicChannel);
  EXPECT_FALSE(mixer.playing(Mixer::kMusicChannel));
}

TEST(MixerTest, EffectsNeverTakeTheMusicsChannelAndOneTooManyIsNotHeard) {
  Mixer mixer;
  const Samples clip(100, 1);
  // The clips are started with no mix() in between, so none of them ends and every call has to
  // find another channel.
  for (int expected = 1; expected < Mixer::kChannels; ++expected) EXPECT_EQ(mixer.play(clip), expected);
  EXPECT_EQ(mixer.play(clip), -1) << "every effect channel busy";
  EXPECT_FALSE(mixer.playing(Mixer::kMusicChannel));
  mixer.halt(7);
  EXPECT_EQ(mixer.play(clip), 7) << "the freed channel is taken again";
}

TEST(MixerTest, StartingAPlayingChannelAgainStartsItsClipOver) {
  Mixer mixer;
  const Samples a = {5, 5, 5, 5}, b = {9, 9};
  mixer.play(a, 3);
  Samples out(1);
  mixer.mix(out.data(), out.size());
  // One sample of the first clip has been heard. Its other three must be dropped, and the new clip
  // must begin at its own first sample, not at the old position.
  mixer.play(b, 3);
  Samples next(3);
  mixer.mix(next.data(), next.size());
  EXPECT_EQ(next, (Samples{9, 9, 0}));
}

TEST(MixerTest, BadChannelsVolumesAndEmptyClipsAreRefusedOrHeld) {
  Mixer mixer;
  const Samples clip = {1};
  EXPECT_EQ(mixer.play(clip, Mixer::kChannels), -1);
  EXPECT_EQ(mixer.play(clip, -2), -1);
  EXPECT_EQ(mixer.play({}, 2), -1);
  EXPECT_EQ(mixer.playingCount(), 0);
  // Volumes are held between 0 and 128: -5 becomes 0 and 500 becomes 128.
  for (const auto& [asked, held] : std::vector<std::pair<int, int>>{{-5, 0}, {0, 0}, {64, 64}, {128, 128}, {500, 128}}) {
    mixer.setVolume(2, asked);
    EXPECT_EQ(mixer.volume(2), held) << asked;
  }
  // Reading the volume of a channel past the last one gives 0, not an error.
  EXPECT_EQ(mixer.volume(Mixer::kChannels), 0);
  mixer.setVolume(99, 10);  // nothing to set: no crash
  mixer.halt(-1);
}

}  // namespace
}  // namespace ww::test
#endif
