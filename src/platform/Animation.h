#pragma once
// Clips played by name; the painter may use the clip and the time since it started.
#include <string>

#include "platform/Behaviour.h"

namespace ww {

class Animation : public Behaviour {
 public:
  void play(const std::string& clip) {
    clip_ = clip;
    playTime_ = 0;
    ++plays_;
  }
  const std::string& clip() const { return clip_; }
  double playTime() const { return playTime_; }
  int plays() const { return plays_; }
  void onFrame() override { playTime_ += frameTime(); }

 private:
  std::string clip_;
  double playTime_ = 0;
  int plays_ = 0;
};

}  // namespace ww
