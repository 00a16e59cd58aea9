#pragma once
// Plays its object's animation while enabled: a scale the painter applies to the object and
// everything under it. The reveal pop (a brief overshoot, the default) or a dialog's scale-in.
//
//   box.add<Animator>();                                   // pops when enabled
//   card.add<Animator>().curve = Animator::Curve::ScaleIn; // grows in each time it is shown
#include "platform/Behaviour.h"

namespace ww {

class Animator : public Behaviour {
 public:
  enum class Curve { Pop, ScaleIn };

  Animator() { Component::setEnabled(false); }
  // Seconds since it was last enabled; negative while a hold keeps it at rest.
  double playTime() const { return playTime_; }
  // The scale to draw the object with: 1 at rest.
  float popScale() const;
  // Starts the animation over after `seconds` at rest (a letter still on its way to its box).
  void replayAfter(double seconds) { playTime_ = -seconds; }

  void onEnable() override { playTime_ = playOnEnable ? 0 : kAtRest; }
  void onFrame() override {
    if (playTime_ < kAtRest) playTime_ += frameTime();
  }

  Curve curve = Curve::Pop;
  // False for an animator that only plays when asked (replayAfter), not each time it is enabled.
  bool playOnEnable = true;

 private:
  static constexpr double kAtRest = 1e9;
  double playTime_ = 0;
};

}  // namespace ww
