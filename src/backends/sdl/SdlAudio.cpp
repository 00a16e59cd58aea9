#include "backends/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "backends/sdl/SoundSynth.h"
#include "platform/Log.h"

namespace ww {

namespace {
constexpr size_t kSliceBudget = 4096;  // voice samples between looks at the clock

// Holds the device's lock for a scope, so the callback never sees the mixer half changed.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};
}  // namespace

SdlAudio::~SdlAudio() {
  closeDevice();
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open(Log& log) {
  log_ = &log;
  if (device_ != 0) return true;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_->warning(std::string("no audio device: the game plays silently (") + SDL_GetError() + ")");
    return false;
  }
  // No changes allowed: the mixer works at 22,050 Hz mono and SDL converts for the device, so every
  // clip is kept at that rate whatever the device plays. 512 frames is the same 23 ms of latency as
  // 1024 at 44.1 kHz.
  SDL_AudioSpec wanted{};
  wanted.freq = SoundSynth::kRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  wanted.callback = &SdlAudio::fill;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0) {
    log_->warning(std::string("no audio device: the game plays silently (") + SDL_GetError() + ")");
    return false;
  }
  rate_ = obtained.freq;
  channels_ = obtained.channels;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::fill(void* self, uint8_t* stream, int bytes) {
  static_cast<SdlAudio*>(self)->mixer_.mix(reinterpret_cast<int16_t*>(stream),
                                           static_cast<size_t>(bytes) / sizeof(int16_t));
}

void SdlAudio::closeDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // the callback has returned for good once this does
  device_ = 0;
  mixer_.haltAll();
  effects_.clear();
  music_.clear();
}

void SdlAudio::finishMaking(Clip& clip) {
  clip.pcm = clip.making->take();
  clip.making.reset();
}

SdlAudio::Clip& SdlAudio::entryFor(std::map<std::string, Clip>& clips, const std::string& name, bool music) {
  auto [found, added] = clips.try_emplace(name);
  if (added)
    found->second.making =
        std::make_unique<ClipMaker>(music ? SoundSynth::musicScore(name) : SoundSynth::effectScore(name), rate_);
  return found->second;
}

SdlAudio::Clip* SdlAudio::clipFor(std::map<std::string, Clip>& clips, const std::string& name, bool music, bool now) {
  Clip& clip = entryFor(clips, name, music);
  if (clip.making && now)
    while (!clip.making->step(size_t{1} << 20)) {
    }
  if (clip.making && clip.making->done()) finishMaking(clip);
  return clip.making ? nullptr : &clip;
}

void SdlAudio::makeMusic() {
  auto music = music_.find(playingMusic_);
  if (music == music_.end() || !music->second.making) return;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double, std::milli>(kMakeBudgetMs);
  while (Clock::now() < deadline)
    if (music->second.making->step(kSliceBudget)) return;
}

size_t SdlAudio::clipsMade() const {
  size_t made = 0;
  for (const auto* clips : {&effects_, &music_})
    for (const auto& [name, clip] : *clips) made += clip.making == nullptr;
  return made;
}

size_t SdlAudio::soundBytes() const {
  size_t bytes = 0;
  for (const auto* clips : {&effects_, &music_})
    for (const auto& [name, clip] : *clips)
      bytes += clip.pcm.capacity() * sizeof(int16_t) + (clip.making ? clip.making->workBytes() : 0);
  return bytes;
}

bool SdlAudio::musicPlaying() const {
  if (device_ == 0) return false;
  DeviceLock lock(device_);
  return mixer_.playing(kMusicChannel);
}

int SdlAudio::musicVolume() const { return device_ != 0 && !musicMuted_ ? kMusicVolume : 0; }

int SdlAudio::musicChannelVolume() const {
  if (device_ == 0) return 0;
  DeviceLock lock(device_);
  return mixer_.volume(kMusicChannel);
}

int SdlAudio::effectsPlaying() const {
  if (device_ == 0) return 0;
  DeviceLock lock(device_);
  return mixer_.playingCount() - (mixer_.playing(kMusicChannel) ? 1 : 0);
}

void SdlAudio::playEffect(const std::string& clip) {
  if (device_ == 0 || clip.empty()) return;
  if (Clip* c = clipFor(effects_, clip, false, true)) {
    DeviceLock lock(device_);
    mixer_.play(c->pcm);
  }
}

void SdlAudio::setMusic(const std::string& clip, bool muted) {
  if (device_ == 0) return;
  if (clip != playingMusic_) {
    {
      DeviceLock lock(device_);
      mixer_.halt(kMusicChannel);
    }
    // The loop no longer heard goes with its samples: a scene's music is made again when it comes back.
    music_.erase(playingMusic_);
    playingMusic_ = clip;
    musicStarted_ = false;
  }
  if (!musicStarted_ && !clip.empty())
    if (Clip* c = clipFor(music_, clip, true, false)) {
      DeviceLock lock(device_);
      mixer_.setVolume(kMusicChannel, 0);
      mixer_.play(c->pcm, kMusicChannel, true);
      musicStarted_ = true;
      musicStartedAt_ = SDL_GetTicks64();
    }
  musicMuted_ = muted;
  // The loop fades in over its first kMusicFadeMs, its volume set here each frame, so a mute
  // silences it at once even while it fades.
  const double faded =
      musicStarted_ ? std::min(1.0, static_cast<double>(SDL_GetTicks64() - musicStartedAt_) / kMusicFadeMs) : 1.0;
  {
    DeviceLock lock(device_);
    mixer_.setVolume(kMusicChannel, musicMuted_ ? 0 : static_cast<int>(std::lround(kMusicVolume * faded)));
  }
  makeMusic();
}

}  // namespace ww
