#pragma once
// Fits the hint glow to the box it lights: the game puts the glow on the hinted box's cover; while
// shown, the glow takes that box's drawn size plus a thin margin (less than the gap to the next
// box), so it rings its own box and never spills over a neighbour, and it breathes softly.
#include "platform/Behaviour.h"
#include "platform/Handle.h"

namespace ww {

class LevelHandler;

class GlowFit : public Behaviour {
 public:
  static constexpr float kMargin = 4;  // canvas units on each side
  static constexpr double kBreathSeconds = 0.5;

  Handle<LevelHandler> level;

  void onEnable() override;
  void onFrame() override;

 private:
  void fit();
  double shownFor_ = 0;
};

}  // namespace ww
