#pragma once
// A jitter that runs for as long as the behaviour is enabled ("SelectedText" shakes a rejected word).
// Disabling it leaves the object where the last frame put it.
#include "platform/Behaviour.h"
#include "platform/Handle.h"

namespace ww {

class CameraShake : public Behaviour {
 public:
  Handle<GameObject> camTransform;
  float shakeAmount = 0.1f;

  void onCreate() override;
  void onEnable() override;
  void onFrame() override;

 private:
  Vec3 originalPos{};
};

}  // namespace ww
