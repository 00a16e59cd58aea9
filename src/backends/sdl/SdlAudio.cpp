#include "backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "backends/sdl/SoundSynth.h"
#include "platform/Log.h"

namespace ww {

namespace {
std::vector<int16_t> spread(const std::vector<int16_t>& mono, int channels) {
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
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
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
  for (const std::string& name : SoundSynth::effectNames()) clipFor(effects_, name, false);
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
  Mix_CloseAudio();
  open_ = false;
}

SdlAudio::Clip* SdlAudio::clipFor(std::map<std::string, Clip>& clips, const std::string& name, bool music) {
  auto found = clips.find(name);
  if (found == clips.end()) {
    const int rate = rate_, channels = channels_;
    clips[name].making = std::async(std::launch::async, [name, music, rate, channels] {
      return spread(music ? SoundSynth::music(name, rate) : SoundSynth::effect(name, rate), channels);
    });
    return nullptr;
  }
  Clip& clip = found->second;
  if (!clip.chunk && clip.making.valid() &&
      clip.making.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    clip.pcm = clip.making.get();
    clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.pcm.data()),
                                   static_cast<Uint32>(clip.pcm.size() * sizeof(int16_t)));
  }
  return clip.chunk ? &clip : nullptr;
}

bool SdlAudio::musicPlaying() const { return open_ && Mix_Playing(kMusicChannel) != 0; }

int SdlAudio::musicVolume() const { return open_ ? Mix_Volume(kMusicChannel, -1) : 0; }

void SdlAudio::playEffect(const std::string& clip) {
  if (!open_ || clip.empty()) return;
  if (Clip* c = clipFor(effects_, clip, false)) Mix_PlayChannel(-1, c->chunk, 0);
}

void SdlAudio::setMusic(const std::string& clip, bool muted) {
  if (!open_) return;
  if (clip != playingMusic_) {
    Mix_HaltChannel(kMusicChannel);
    playingMusic_ = clip;
    musicStarted_ = false;
  }
  if (!musicStarted_ && !clip.empty())
    if (Clip* c = clipFor(music_, clip, true)) {
      Mix_FadeInChannel(kMusicChannel, c->chunk, -1, kMusicFadeMs);
      musicStarted_ = true;
    }
  musicMuted_ = muted;
  Mix_Volume(kMusicChannel, musicMuted_ ? 0 : kMusicVolume);
}

}  // namespace ww
