#pragma once
// Sound through SDL2_mixer at 22,050 Hz mono (the mixer and SDL convert to what the device plays).
// Clips cost what they play: none is made before it is needed or its turn comes. After the device
// opens, the effects are made in the background of the first frames, a slice each frame within
// kMakeBudgetMs (setMusic is called once a frame and does it), on the frame thread: no worker
// threads, so the browser build runs this same code. An effect asked for before its turn is made
// there and then (the effects are short); music is made over the frames and loops once ready,
// on a channel of its own, fading in. With no audio device the game plays silently and says so once
// in the log.
//
//   SdlAudio audio;
//   audio.open(log);
//   audio.playEffect("CLEAR");
//   audio.setMusic("GameMusic", muted);   // once a frame
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/ClipMaker.h"
#include "platform/Services.h"

struct Mix_Chunk;

namespace ww {

class Log;

class SdlAudio : public AudioOut {
 public:
  static constexpr int kMusicChannel = 0;
  static constexpr int kMusicVolume = 40;  // of 128: music sits well under the effects
  static constexpr int kMusicFadeMs = 400;
  static constexpr double kMakeBudgetMs = 1.5;  // of each frame, for making clips in the background

  SdlAudio() = default;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the device. False (said once in the log) when there is no device; until it opens, and
  // when it does not, nothing is heard.
  bool open(Log& log);
  bool isOpen() const { return open_; }
  int sampleRate() const { return rate_; }
  int channels() const { return channels_; }

  // The music channel is playing (a loop started and not halted), muted or not.
  bool musicPlaying() const;
  // The volume the music plays at once faded in: kMusicVolume, or 0 when muted.
  int musicVolume() const;
  // Clips made so far, and the bytes their samples and any making under way hold.
  size_t clipsMade() const;
  size_t soundBytes() const;

  void playEffect(const std::string& clip) override;
  void setMusic(const std::string& clip, bool muted) override;

 private:
  struct Clip {
    std::unique_ptr<ClipMaker> making;  // until the clip is made
    std::vector<int16_t> pcm;           // interleaved at the device's channel count; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  // The clip's entry, its making begun when it is new.
  Clip& entryFor(std::map<std::string, Clip>& clips, const std::string& name, bool music);
  // The clip, made (at once when `now`), or nullptr while it is still being made.
  Clip* clipFor(std::map<std::string, Clip>& clips, const std::string& name, bool music, bool now);
  // A made clip's samples handed to the mixer.
  void load(Clip& clip);
  // Spends this frame's budget on the clips waiting to be made: the music asked for, then the
  // effects in turn.
  void makeSome();
  Clip* nextToMake();
  void closeDevice();

  Log* log_ = nullptr;
  bool open_ = false;
  int rate_ = 0;
  int channels_ = 0;
  std::map<std::string, Clip> effects_;
  std::map<std::string, Clip> music_;
  std::deque<std::string> effectsToMake_;
  std::string playingMusic_;
  bool musicStarted_ = false;
  uint64_t musicStartedAt_ = 0;  // SDL ticks
  bool musicMuted_ = false;
};

}  // namespace ww
