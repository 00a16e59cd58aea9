#pragma once
// The floating gift amount: each time it is shown it drifts up and fades, then hides itself and
// returns to where it started.
#include "platform/Behaviour.h"

namespace ww {

class FloatingAmount : public Behaviour {
 public:
  static constexpr double kSeconds = 1.2;
  static constexpr float kRise = 40;

  void onCreate() override;
  void onEnable() override;
  void onFrame() override;

 private:
  Vec3 rest_{};
  double shownFor_ = 0;
};

}  // namespace ww
