#pragma once
// Sound through SDL's audio device at 22,050 Hz mono (SDL converts to what the device plays), mixed
// by the game's own Mixer from the device's callback: no codec library. Clips cost what they play:
// an effect is made the first time it is played (the effects are short), music over the frames
// once it is asked for (setMusic is called once a frame and makes a slice within kMakeBudgetMs), on
// the frame thread: no worker threads, so the browser build, where SDL calls the callback from the
// page's audio context, runs this same code. The music loops on a channel of its own once ready,
// fading in; a loop that stops being asked for is freed. With no audio device the game plays silently and says so once in the log.
//
//   SdlAudio audio;
//   audio.open(log);
//   audio.playEffect("CLEAR");
//   audio.setMusic("GameMusic", muted);   // once a frame
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/ClipMaker.h"
#include "backends/sdl/Mixer.h"
#include "platform/Services.h"

namespace ww {

class Log;

class SdlAudio : public AudioOut {
 public:
  static constexpr int kMusicChannel = Mixer::kMusicChannel;
  static constexpr int kMusicVolume = 40;  // of Mixer::kMaxVolume: music sits well under the effects
  static constexpr int kMusicFadeMs = 400;
  static constexpr double kMakeBudgetMs = 1.5;  // of each frame, for making the music in the background

  SdlAudio() = default;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the device. False (said once in the log) when there is no device; until it opens, and
  // when it does not, nothing is heard.
  bool open(Log& log);
  bool isOpen() const { return device_ != 0; }
  int sampleRate() const { return rate_; }
  int channels() const { return channels_; }

  // The music channel is playing (a loop started and not halted), muted or not.
  bool musicPlaying() const;
  // The volume the music plays at once faded in: kMusicVolume, or 0 when muted.
  int musicVolume() const;
  // The music channel's volume now (fading in, muted or full).
  int musicChannelVolume() const;
  // Effect channels playing now.
  int effectsPlaying() const;
  // Clips made so far, and the bytes their samples and any making under way hold.
  size_t clipsMade() const;
  size_t soundBytes() const;

  void playEffect(const std::string& clip) override;
  void setMusic(const std::string& clip, bool muted) override;

 private:
  struct Clip {
    std::unique_ptr<ClipMaker> making;  // until the clip is made
    std::vector<int16_t> pcm;           // mono at the device's rate; the mixer reads it while it plays
  };
  // The clip's entry, its making begun when it is new.
  Clip& entryFor(std::map<std::string, Clip>& clips, const std::string& name, bool music);
  // The clip, made (at once when `now`), or nullptr while it is still being made.
  Clip* clipFor(std::map<std::string, Clip>& clips, const std::string& name, bool music, bool now);
  static void finishMaking(Clip& clip);
  // Spends this frame's budget on the music asked for, while it is still being made.
  void makeMusic();
  void closeDevice();
  // The device's callback: the mixer's sum of the playing channels.
  static void fill(void* self, uint8_t* stream, int bytes);

  Log* log_ = nullptr;
  uint32_t device_ = 0;  // SDL_AudioDeviceID, 0 while closed
  int rate_ = 0;
  int channels_ = 0;
  Mixer mixer_;  // touched by the callback: every other use is under the device's lock
  std::map<std::string, Clip> effects_;
  std::map<std::string, Clip> music_;
  std::string playingMusic_;
  bool musicStarted_ = false;
  uint64_t musicStartedAt_ = 0;  // SDL ticks
  bool musicMuted_ = false;
};

}  // namespace ww
