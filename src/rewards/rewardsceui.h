#pragma once
// Applies the music setting to the reward scene's music player: "music" = 1 starts it muted.
#include "platform/Behaviour.h"

namespace ww {

class rewardsceui : public Behaviour {
 protected:
  void onFirstFrame() override;
};

}  // namespace ww
