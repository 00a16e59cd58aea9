#include "scenes/effects/RejectedWordPlate.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "play/CameraShake.h"

namespace ww {

bool RejectedWordPlate::drawn() const {
  const GameObject* s = standIn.get();
  const Image* image = s ? s->get<Image>() : nullptr;
  return image && image->enabled();
}

void RejectedWordPlate::onFirstFrame() {
  if (const GameObject* p = plate.get()) offset_ = p->localPosition() - object().localPosition();
  if (GameObject* s = standIn.get())
    if (Image* image = s->get<Image>()) image->setEnabled(false);
}

void RejectedWordPlate::onFrame() {
  GameObject* s = standIn.get();
  Image* image = s ? s->get<Image>() : nullptr;
  if (!image) return;
  const GameObject* p = plate.get();
  const bool plateShown = p && p->activeInHierarchy();
  if (plateShown) plateScale_ = p->localScale();
  const CameraShake* shake = object().get<CameraShake>();
  const Label* text = object().get<Label>();
  const bool shaking = !plateShown && shake && shake->enabled() && text && !text->text.empty();
  image->setEnabled(shaking);
  if (!shaking) return;
  s->setLocalScale(plateScale_);
  s->setLocalPosition(object().localPosition() + offset_);
}

}  // namespace ww
