/*
 * Moves its object through the positions in stepPoints on a repeating timer, playing an animation
 * with each move.
 */
#include "play/stepsMove.h"

#include "platform/Animation.h"
#include "platform/GameObject.h"

namespace ww {

const Operations& stepsMove::operations() const {
  static const Operations table = Operations::of<stepsMove>().add("moveSteps", &stepsMove::moveSteps);
  return table;
}

void stepsMove::onFirstFrame() {
  anim = object().get<Animation>();
  callRepeating(&stepsMove::moveSteps, 0.0, 3.0);
  counter = 0;
}

void stepsMove::moveSteps() {
  if (Animation* player = anim.get()) player->play("footstepsAnim");
  if (counter >= 0 && static_cast<size_t>(counter) < stepPoints.size())
    if (GameObject* point = stepPoints[static_cast<size_t>(counter)].get()) object().setPosition(point->position());
  // Cycles 0, 1, 2, 3 and back to 0; an index with no point skips the move but still counts.
  counter = counter >= 3 ? 0 : counter + 1;
}

}  // namespace ww
