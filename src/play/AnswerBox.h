#pragma once
// An answer box: an image and an animator, with its letter (child 0), its cover (child 1) and its
// gift icon (child 2). A box counts as found once its cover is no longer active.
//
//   if (!isFound(box)) revealBox(box, /*hideGiftIcon=*/true);
#include <vector>

#include "platform/GameObject.h"

namespace ww {

class World;

// A box's parts; nullptr when the box lacks one.
GameObject* letterOf(const GameObject& box);    // child 0, with the letter's label
GameObject* coverOf(const GameObject& box);     // child 1
GameObject* giftIconOf(const GameObject& box);  // child 2, shown on the boxes of a gift word

// Hides the cover (and the gift icon when asked), starts the reveal pop, and makes the image and
// the letter fully opaque in the image's colour.
void revealBox(GameObject& box, bool hideGiftIcon);
bool isFound(const GameObject& box);
// The letter shown by a box (child 0), "" when it has none.
std::string boxLetter(const GameObject& box);

// The answer rows in play, in answer order: the small panels' copies, or the six-row panel's rows
// of three and then of six.
std::vector<GameObject*> rowsInPlay(const World& world);

}  // namespace ww
