#pragma once
// A footprint that hops between four points every 3 seconds, playing "footstepsAnim" at each hop.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Handle.h"

namespace ww {

class Animation;

class stepsMove : public Behaviour {
 public:
  std::vector<Handle<GameObject>> stepPoints;

  void onFirstFrame() override;
  void moveSteps();
  const Operations& operations() const override;

 private:
  Handle<Animation> anim;
  int counter = 0;
};

}  // namespace ww
