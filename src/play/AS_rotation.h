#pragma once
// A constant spin: every frame the object turns by Speed degrees about its own axes (per frame,
// not per second, so the spin follows the frame rate).
#include "platform/Behaviour.h"

namespace ww {

class AS_rotation : public Behaviour {
 public:
  Vec3 Speed{};

  void onFrame() override;
};

}  // namespace ww
