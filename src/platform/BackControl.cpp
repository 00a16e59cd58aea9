/*
 * Finds the back key's button in one walk over the active objects.
 */
#include "platform/BackControl.h"

#include "platform/Button.h"
#include "platform/TreeWalk.h"
#include "platform/World.h"

namespace ww {

GameObject* BackControl::target(const World& world) {
  GameObject* best = nullptr;
  int bestRank = 0;
  walkTree(world.roots(), Walk::Active, [&](GameObject& object) {
    const BackControl* control = object.get<BackControl>();
    if (!control || control->isRemoved() || !object.get<Button>()) return;
    // Equal ranks keep the earlier button; testing best first lets even a negative rank win when
    // it is alone.
    if (best && control->rank <= bestRank) return;
    best = &object;
    bestRank = control->rank;
  });
  return best;
}

}  // namespace ww
