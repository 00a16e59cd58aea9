#include "play/AnswerBox.h"

#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Label.h"

namespace ww {

void revealBox(GameObject& box, bool hideGiftIcon) {
  if (GameObject* cover = box.child(1)) cover->setActive(false);
  if (hideGiftIcon)
    if (GameObject* gift = box.child(2)) gift->setActive(false);
  if (auto* animator = box.get<Animator>()) animator->setEnabled(true);
  Image* image = box.get<Image>();
  if (!image) return;
  image->color = image->color.withAlpha(1);
  if (GameObject* letter = box.child(0))
    if (auto* label = letter->get<Label>()) label->color = image->color;
}

bool isFound(const GameObject& box) {
  const GameObject* cover = box.child(1);
  return !cover || !cover->activeInHierarchy();
}

std::string boxLetter(const GameObject& box) {
  const GameObject* letter = box.child(0);
  const Label* label = letter ? letter->get<Label>() : nullptr;
  return label ? label->text : std::string();
}

}  // namespace ww
