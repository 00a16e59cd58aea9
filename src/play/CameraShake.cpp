#include "play/CameraShake.h"

#include "platform/GameObject.h"
#include "platform/Random.h"

namespace ww {

void CameraShake::onCreate() { camTransform = &object(); }

void CameraShake::onEnable() {
  if (!camTransform) camTransform = &object();
  originalPos = camTransform->localPosition();
}

void CameraShake::onFrame() {
  if (GameObject* moved = camTransform.get())
    moved->setLocalPosition(originalPos + random().insideUnitSphere() * shakeAmount);
}

}  // namespace ww
