#pragma once
// Answers a press on a locked button: its lock mark shakes from side to side for a moment. Drawing
// only: the button stays disabled, no operation runs and no sound plays. One behaviour serves a
// scene: each press, it asks which control is on top under the pointer, as a click would.
//
//   world.create("LockShake").add<LockShake>();
#include "platform/Behaviour.h"
#include "platform/Handle.h"

namespace ww {

class LockShake : public Behaviour {
 public:
  static constexpr double kSeconds = 0.4;
  static constexpr float kAmplitude = 14;  // canvas units
  static constexpr double kShakesPerSecond = 12;

  void onFrame() override;

  // The lock shaking now, or nullptr.
  GameObject* shaking() const { return lock_.get(); }
  // How far from its rest a lock is `t` seconds into its shake.
  static float offsetAt(double t);

 private:
  void start(GameObject& lock);
  void stop();

  Handle<GameObject> lock_;
  Vec3 rest_{};
  double t_ = 0;
};

}  // namespace ww
