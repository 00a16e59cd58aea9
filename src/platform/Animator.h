#pragma once
// Plays its object's reveal animation while enabled: a short pop the painter applies as a scale.
#include "platform/Behaviour.h"

namespace ww {

class Animator : public Behaviour {
 public:
  Animator() { Component::setEnabled(false); }
  // Seconds since it was last enabled.
  double playTime() const { return playTime_; }
  // The scale to draw the object with: 1 at rest, a brief overshoot after enabling.
  float popScale() const;

  void onEnable() override { playTime_ = 0; }
  void onFrame() override { playTime_ += frameTime(); }

 private:
  double playTime_ = 0;
};

}  // namespace ww
