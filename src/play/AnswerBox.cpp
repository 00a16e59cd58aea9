/*
 * Works on an answer box through its children's fixed positions and active flags, with no separate
 * record of what is found. Revealing a box switches off its cover, and that same flag is what
 * isFound reads back.
 */
#include "play/AnswerBox.h"

#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/World.h"
#include "state/GameNames.h"

namespace ww {

GameObject* letterOf(const GameObject& box) { return box.child(0); }
GameObject* coverOf(const GameObject& box) { return box.child(1); }
GameObject* giftIconOf(const GameObject& box) { return box.child(2); }

void revealBox(GameObject& box, bool hideGiftIcon) {
  if (GameObject* cover = coverOf(box)) cover->setActive(false);
  if (hideGiftIcon)
    if (GameObject* gift = giftIconOf(box)) gift->setActive(false);
  if (auto* animator = box.get<Animator>()) animator->setEnabled(true);
  Image* image = box.get<Image>();
  if (!image) return;
  // Made opaque first because the letter then copies this colour, alpha included.
  image->color = image->color.withAlpha(1);
  if (GameObject* letter = letterOf(box))
    if (auto* label = letter->get<Label>()) label->color = image->color;
}

bool isFound(const GameObject& box) {
  // A box without a cover counts as found, and so does one under a hidden parent, since
  // activeInHierarchy depends on the parents too.
  const GameObject* cover = coverOf(box);
  return !cover || !cover->activeInHierarchy();
}

std::string boxLetter(const GameObject& box) {
  const GameObject* letter = letterOf(box);
  const Label* label = letter ? letter->get<Label>() : nullptr;
  return label ? label->text : std::string();
}

std::vector<GameObject*> rowsInPlay(const World& world) {
  std::vector<GameObject*> rows;
  if (GameObject* holder = world.find(names::kSmallPanels))
    for (const auto& panel : holder->children()) rows.push_back(panel.get());
  // find sees only active objects, so a hidden group adds no rows.
  for (const char* name : {names::kThreeRows, names::kSixRows})
    if (GameObject* group = world.find(name))
      for (const auto& row : group->children()) rows.push_back(row.get());
  return rows;
}

}  // namespace ww
