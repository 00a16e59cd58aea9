#pragma once
// Carries its object from one point to another: it waits `delay` seconds at the start, then flies
// for `seconds` on a slight arc, easing out and scaling from startScale to endScale; on arrival it
// runs `arrived` and destroys its object. Game time, so a pause holds it.
//
//   GameObject& letter = makeLabel(world, layer, "FlyingLetter", from, {120, 120}, "O", 80);
//   Flight& flight = letter.add<Flight>();
//   flight.from = from; flight.to = box.position(); flight.arrived = [] { ... };
#include <functional>

#include "platform/Behaviour.h"

namespace ww {

class Flight : public Behaviour {
 public:
  Vec3 from{};
  Vec3 to{};
  double delay = 0;
  double seconds = 0.3;
  // How far the middle of the path bows upwards, in world units.
  float arc = 0;
  float startScale = 1;
  float endScale = 1;
  std::function<void()> arrived;

  void onFirstFrame() override;
  void onFrame() override;
  // Where the object is after `elapsed` seconds of the flight (delay included).
  Vec3 positionAt(double elapsed) const;
  bool landed() const { return landed_; }

 private:
  void place();

  double elapsed_ = 0;
  bool landed_ = false;
};

}  // namespace ww
