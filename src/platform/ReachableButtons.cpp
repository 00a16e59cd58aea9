/*
 * Finds buttons by asking the draw order what a click at each one's centre would hit, the same
 * test that routes a real click. reachableButtons then narrows that list and keeps its order.
 */
#include "platform/ReachableButtons.h"

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/DrawOrder.h"
#include "platform/World.h"

namespace ww {

std::vector<GameObject*> buttonsInSight(const World& world) {
  std::vector<GameObject*> out;
  if (world.overlayShown()) return out;
  const DrawOrder& order = world.drawOrder();
  world.forEachObject([&](GameObject& o) {
    if (!o.get<Button>() || !o.activeInHierarchy()) return;
    const PixelRect r = world.drawnRect(o);
    // A rectangle without area has nothing to click.
    if (r.w <= 0 || r.h <= 0) return;
    // A button whose centre is covered by another target drops out, even if its edges still show.
    if (order.topmostUiTarget(r.centre()) == &o) out.push_back(&o);
  });
  // Centres within half a button of each other share a row.
  std::stable_sort(out.begin(), out.end(), [&](GameObject* a, GameObject* b) {
    const PixelRect ra = world.drawnRect(*a), rb = world.drawnRect(*b);
    const float ya = ra.y + ra.h / 2, yb = rb.y + rb.h / 2;
    if (std::abs(ya - yb) > std::min(ra.h, rb.h) / 2) return ya < yb;
    return ra.x < rb.x;
  });
  return out;
}

std::vector<GameObject*> reachableButtons(const World& world) {
  std::vector<GameObject*> out = buttonsInSight(world);
  // get<Button>() cannot be null here, because buttonsInSight keeps only objects that have one.
  std::erase_if(out, [](const GameObject* o) { return !o->get<Button>()->enabled(); });
  return out;
}

}  // namespace ww
