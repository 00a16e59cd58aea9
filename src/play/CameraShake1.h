#pragma once
// A short jitter that removes itself: attached to an answer box, the box shakes for half a second
// of game time around where it stood and the behaviour is gone after 0.6 s.
//
//   box.add<CameraShake1>();
#include "platform/Behaviour.h"
#include "platform/Handle.h"

namespace ww {

class CameraShake1 : public Behaviour {
 public:
  Handle<GameObject> camTransform;
  float shakeDuration = 0.5f;
  float shakeAmount = 5.0f;

  void onCreate() override;
  void onEnable() override;
  void onFrame() override;

 private:
  void DestroyComponent();

  float decreaseFactor = 1.0f;
  Vec3 originalPos{};
};

}  // namespace ww
