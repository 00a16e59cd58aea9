/*
 * Measures the free band by walking the active objects under the level's panels and its GreaterSix
 * rows for the lowest box edge. The float maximum stands for "no box" and passes harmlessly
 * through each std::min, until of() turns it into the default empty band.
 */
#include "play/BoardBand.h"

#include <algorithm>
#include <limits>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/TreeWalk.h"
#include "play/LevelHandler.h"

namespace ww {

namespace {
// The lowest bottom edge of an active answer box (an object whose child 1 is a cover) under root.
float lowestBoxEdge(const GameObject& root) {
  float lowest = std::numeric_limits<float>::max();
  if (!root.activeInHierarchy()) return lowest;
  for (const auto& child : root.children())
    walkSubtree(*child, Walk::Active, [&](const GameObject& o) {
      if (o.get<Image>() && o.childCount() >= 2 && o.child(1)->get<Image>())
        lowest = std::min(lowest, o.position().y - o.worldSize().y / 2);
    });
  return lowest;
}
}  // namespace

BoardBand BoardBand::of(const LevelHandler& level) {
  float lowest = std::numeric_limits<float>::max();
  for (const auto& panel : level.matchobject)
    if (const GameObject* p = panel.get()) lowest = std::min(lowest, lowestBoxEdge(*p));
  if (const GameObject* rows = level.GreaterSix.get()) lowest = std::min(lowest, lowestBoxEdge(*rows));
  BoardBand band;
  if (lowest == std::numeric_limits<float>::max()) return band;
  // An edge at 130 gives height 140 and middle 60; one at -50 is raised to the floor, giving
  // height 0.
  band.top = std::max(kFloor, lowest);
  return band;
}

}  // namespace ww
