#include "backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "backends/sdl/SoundSynth.h"
#include "platform/Log.h"

namespace ww {

namespace {
constexpr size_t kSliceBudget = 4096;  // voice samples between looks at the clock

std::vector<int16_t> spread(std::vector<int16_t> mono, int channels) {
  if (channels <= 1) return mono;
  std::vector<int16_t> out;
  out.reserve(mono.size() * static_cast<size_t>(channels));
  for (int16_t s : mono)
    for (int c = 0; c < channels; ++c) out.push_back(s);
  return out;
}
}  // namespace

SdlAudio::~SdlAudio() {
  closeDevice();
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open(Log& log) {
  log_ = &log;
  if (open_) return true;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_->warning(std::string("no audio device: the game plays silently (") + SDL_GetError() + ")");
    return false;
  }
  // No changes allowed: the mixer works at 22,050 Hz mono and SDL converts for the device, so every
  // clip is kept at that rate whatever the device plays. 512 frames is the same 23 ms of latency as
  // 1024 at 44.1 kHz.
  if (Mix_OpenAudioDevice(SoundSynth::kRate, AUDIO_S16SYS, 1, 512, nullptr, 0) != 0) {
    log_->warning(std::string("no audio device: the game plays silently (") + Mix_GetError() + ")");
    return false;
  }
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate_, &format, &channels_) == 0 || format != AUDIO_S16SYS) {
    log_->warning("the audio device wants a sample format the game does not make: the game plays silently");
    Mix_CloseAudio();
    return false;
  }
  open_ = true;
  Mix_AllocateChannels(16);
  Mix_ReserveChannels(1);  // channel 0 is the music's
  effectsToMake_.assign(SoundSynth::effectNames().begin(), SoundSynth::effectNames().end());
  return true;
}

void SdlAudio::closeDevice() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto* clips : {&effects_, &music_})
    for (auto& [name, clip] : *clips)
      if (clip.chunk) Mix_FreeChunk(clip.chunk);
  effects_.clear();
  music_.clear();
  effectsToMake_.clear();
  Mix_CloseAudio();
  open_ = false;
}

void SdlAudio::load(Clip& clip) {
  clip.pcm = spread(clip.making->take(), channels_);
  clip.making.reset();
  clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.pcm.data()),
                                 static_cast<Uint32>(clip.pcm.size() * sizeof(int16_t)));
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
  if (clip.making && clip.making->done()) load(clip);
  return clip.chunk ? &clip : nullptr;
}

SdlAudio::Clip* SdlAudio::nextToMake() {
  if (auto music = music_.find(playingMusic_); music != music_.end() && music->second.making) return &music->second;
  while (!effectsToMake_.empty()) {
    Clip& effect = entryFor(effects_, effectsToMake_.front(), false);
    if (effect.making) return &effect;
    effectsToMake_.pop_front();  // made already: it was asked for before its turn
  }
  return nullptr;
}

void SdlAudio::makeSome() {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double, std::milli>(kMakeBudgetMs);
  while (Clock::now() < deadline) {
    Clip* clip = nextToMake();
    if (!clip) return;
    if (clip->making->step(kSliceBudget)) load(*clip);
  }
}

size_t SdlAudio::clipsMade() const {
  size_t made = 0;
  for (const auto* clips : {&effects_, &music_})
    for (const auto& [name, clip] : *clips) made += clip.chunk != nullptr;
  return made;
}

size_t SdlAudio::soundBytes() const {
  size_t bytes = 0;
  for (const auto* clips : {&effects_, &music_})
    for (const auto& [name, clip] : *clips)
      bytes += clip.pcm.capacity() * sizeof(int16_t) + (clip.making ? clip.making->workBytes() : 0);
  return bytes;
}

bool SdlAudio::musicPlaying() const { return open_ && Mix_Playing(kMusicChannel) != 0; }

int SdlAudio::musicVolume() const { return open_ && !musicMuted_ ? kMusicVolume : 0; }

void SdlAudio::playEffect(const std::string& clip) {
  if (!open_ || clip.empty()) return;
  if (Clip* c = clipFor(effects_, clip, false, true)) Mix_PlayChannel(-1, c->chunk, 0);
}

void SdlAudio::setMusic(const std::string& clip, bool muted) {
  if (!open_) return;
  if (clip != playingMusic_) {
    Mix_HaltChannel(kMusicChannel);
    playingMusic_ = clip;
    musicStarted_ = false;
  }
  if (!musicStarted_ && !clip.empty())
    if (Clip* c = clipFor(music_, clip, true, false)) {
      Mix_Volume(kMusicChannel, 0);
      Mix_PlayChannel(kMusicChannel, c->chunk, -1);
      musicStarted_ = true;
      musicStartedAt_ = SDL_GetTicks64();
    }
  musicMuted_ = muted;
  // The loop fades in over its first kMusicFadeMs, its volume set here each frame (the mixer's own
  // fade would set it from the audio thread until the fade ends, over a mute).
  const double faded =
      musicStarted_ ? std::min(1.0, static_cast<double>(SDL_GetTicks64() - musicStartedAt_) / kMusicFadeMs) : 1.0;
  Mix_Volume(kMusicChannel, musicMuted_ ? 0 : static_cast<int>(std::lround(kMusicVolume * faded)));
  makeSome();
}

}  // namespace ww
