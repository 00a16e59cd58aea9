#pragma once
// Headless sound: nothing is heard; every effect started and the music asked for are recorded.
#include <string>
#include <vector>

#include "platform/Services.h"

namespace ww {

class RecordingAudio : public AudioOut {
 public:
  void playEffect(const std::string& clip) override { effects_.push_back(clip); }
  void setMusic(const std::string& clip, bool muted) override {
    music_ = clip;
    musicMuted_ = muted;
  }

  const std::vector<std::string>& effects() const { return effects_; }
  // Effects started since the last call.
  std::vector<std::string> takeEffects() {
    std::vector<std::string> out;
    out.swap(effects_);
    return out;
  }
  const std::string& music() const { return music_; }
  bool musicMuted() const { return musicMuted_; }

 private:
  std::vector<std::string> effects_;
  std::string music_;
  bool musicMuted_ = false;
};

}  // namespace ww
