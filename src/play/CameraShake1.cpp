#include "play/CameraShake1.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"

namespace ww {

void CameraShake1::onCreate() {
  camTransform = &object();
  callLater(&CameraShake1::DestroyComponent, 0.6);
}

void CameraShake1::onEnable() {
  if (GameObject* moved = camTransform.get()) originalPos = moved->localPosition();
}

void CameraShake1::onFrame() {
  GameObject* moved = camTransform.get();
  if (!moved) return;
  if (shakeDuration > 0) {
    // The jitter is drawn whether or not it is shown, so the game's random numbers stay the same.
    const Vec3 jitter = random().insideUnitSphere() * shakeAmount;
    moved->setLocalPosition(originalPos + (world().reducedMotion() ? Vec3{} : jitter));
    shakeDuration -= static_cast<float>(frameTime()) * decreaseFactor;
  } else {
    shakeDuration = 0;
    moved->setLocalPosition(originalPos);
  }
}

// Removes the first shake on the object, which is normally this one.
void CameraShake1::DestroyComponent() {
  if (CameraShake1* first = object().get<CameraShake1>()) object().remove(*first);
}

}  // namespace ww
