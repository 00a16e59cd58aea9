#pragma once
// The one seedable random generator of the game.
//
//   Random random(42);
//   int r = random.range(20, 40);        // 20 to 39
//   Vec3 p = random.insideUnitSphere();  // |p| <= 1
#include <cstdint>

#include "platform/Vec.h"

namespace ww {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed) { reseed(seed); }
  void reseed(uint64_t seed);

  // A uniform integer in [low, high); low when the range is empty.
  int range(int low, int high);
  // A uniform real in [0, 1).
  double unit();
  // A uniform point inside the unit sphere (z included).
  Vec3 insideUnitSphere();

 private:
  uint64_t next();
  uint64_t state_[4] = {};
};

}  // namespace ww
