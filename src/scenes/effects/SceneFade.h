#pragma once
// A scene's fade-in: its object is a veil over the whole canvas, drawn above everything in the
// look of the backdrop the scenes share, that clears within kSeconds of game time after the scene
// loads and then hides itself. It takes no input: the new scene is live under it from its first
// frame, and since the veil shows the new scene appearing rather than the old one's picture, no
// press lands on something that is no longer there.
#include "platform/Behaviour.h"

namespace ww {

class SceneFade : public Behaviour {
 public:
  static constexpr double kSeconds = 0.25;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  void setVeil(float opacity);
  double elapsed_ = 0;
  float topAlpha_ = 1;
  float bottomAlpha_ = 1;
};

}  // namespace ww
