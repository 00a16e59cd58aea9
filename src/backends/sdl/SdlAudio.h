#pragma once
// Sound through SDL2_mixer: every effect clip is synthesised when the device opens, music loops
// the first time a clip is asked for, each on a worker thread so no frame waits for it (a clip asked
// for before it is ready is skipped; music starts once its loop is ready). Music plays on a channel
// of its own. With no audio device the game plays silently and says so once in the log.
//
//   SdlAudio audio;
//   audio.open(log);
//   audio.playEffect("CLEAR");
//   audio.setMusic("GameMusic", muted);   // once a frame
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"

struct Mix_Chunk;

namespace ww {

class Log;

class SdlAudio : public AudioOut {
 public:
  static constexpr int kMusicChannel = 0;
  static constexpr int kMusicVolume = 40;  // of 128: music sits well under the effects
  static constexpr int kMusicFadeMs = 400;

  SdlAudio() = default;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the device and makes the effects. False (said once in the log) when there is no device;
  // until it opens, and when it does not, nothing is heard.
  bool open(Log& log);
  bool isOpen() const { return open_; }

  // The music channel is playing (a loop started and not halted), muted or not.
  bool musicPlaying() const;
  int musicVolume() const;

  void playEffect(const std::string& clip) override;
  void setMusic(const std::string& clip, bool muted) override;

 private:
  struct Clip {
    std::future<std::vector<int16_t>> making;
    std::vector<int16_t> pcm;  // interleaved at the device's channel count; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  Clip* clipFor(std::map<std::string, Clip>& clips, const std::string& name, bool music);
  void closeDevice();

  Log* log_ = nullptr;
  bool open_ = false;
  int rate_ = 44100;
  int channels_ = 2;
  std::map<std::string, Clip> effects_;
  std::map<std::string, Clip> music_;
  std::string playingMusic_;
  bool musicStarted_ = false;
  bool musicMuted_ = false;
};

}  // namespace ww
