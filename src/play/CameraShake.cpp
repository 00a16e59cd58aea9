#include "play/CameraShake.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"

namespace ww {

void CameraShake::onCreate() { camTransform = &object(); }

void CameraShake::onEnable() {
  if (!camTransform) camTransform = &object();
  originalPos = camTransform->localPosition();
}

void CameraShake::onFrame() {
  // The jitter is drawn whether or not it is shown, so the game's random numbers stay the same.
  const Vec3 jitter = random().insideUnitSphere() * shakeAmount;
  if (GameObject* moved = camTransform.get())
    moved->setLocalPosition(originalPos + (world().reducedMotion() ? Vec3{} : jitter));
}

}  // namespace ww
