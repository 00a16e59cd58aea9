/*
 * Flattens the active objects into one list sorted by layer, then splits it into lists for
 * painting, UI hits and hover hits. Membership and layers are fixed at construction, while
 * rectangles, input blocking and a collider's enabled state are read at each query. The lists hold
 * plain pointers and the viewport is held by reference, so all of them must outlive their use
 * here.
 */
#include "platform/DrawOrder.h"

#include <algorithm>
#include <cmath>

#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/LineSegment.h"
#include "platform/TreeWalk.h"

namespace ww {

namespace {
// A button takes input whatever its image says; an image alone does so only when it blocks input.
bool takesUiInput(const GameObject& o) {
  if (o.get<Button>()) return true;
  const Image* image = o.get<Image>();
  return image && image->blocksInput;
}

Vec2 scaledSize(const GameObject& o, Vec2 local) {
  // Mirrored objects have a negative scale, but their size must stay positive.
  const Vec3 scale = o.worldScale();
  return {local.x * std::abs(scale.x), local.y * std::abs(scale.y)};
}
}  // namespace

DrawOrder::DrawOrder(const std::vector<std::unique_ptr<GameObject>>& roots, const Viewport& viewport)
    : viewport_(viewport) {
  std::vector<Layered> ordered;
  ordered.reserve(256);
  // An object's layer is its own canvas's order, else its parent's layer. The walk visits a parent
  // before its children, so the chain of layered ancestors is a stack.
  std::vector<Layered> ancestors;
  walkTree(roots, Walk::Active, [&](GameObject& o) {
    while (!ancestors.empty() && ancestors.back().object != o.parent()) ancestors.pop_back();
    // Under a canvas of order 5, a child without its own canvas gets 5; with no ancestors left on
    // the stack, the layer is 0.
    int layer = ancestors.empty() ? 0 : ancestors.back().layer;
    if (const Canvas* canvas = o.get<Canvas>()) {
      layer = canvas->order;
      canvases_.push_back({canvas, canvas->order});
    }
    ancestors.push_back({layer, &o});
    ordered.push_back({layer, &o});
  });
  // The sort must be stable to keep hierarchy order within a layer: layers 0, 5, 0 become both 0s
  // in walk order, then 5.
  std::stable_sort(ordered.begin(), ordered.end(), [](const Layered& a, const Layered& b) { return a.layer < b.layer; });
  for (const Layered& o : ordered) {
    if (drawsSomething(*o.object)) drawables_.push_back(o.object);
    // Images are listed even when they don't block input now, so the flag can change without a new
    // order.
    if (o.object->get<Button>() || o.object->get<Image>()) uiTargets_.push_back(o.object);
    if (o.object->get<BoxCollider2D>()) hoverAreas_.push_back(o.object);
  }
}

bool DrawOrder::layersHold() const {
  // Reads through the stored canvas pointers, so the canvases must still exist.
  return std::all_of(canvases_.begin(), canvases_.end(), [](const CanvasLayer& c) { return c.canvas->order == c.order; });
}

GameObject* DrawOrder::topmostUiTarget(Vec2 pixel) const {
  for (auto it = uiTargets_.rbegin(); it != uiTargets_.rend(); ++it)
    if (takesUiInput(**it) && drawnRect(**it, viewport_).contains(pixel)) return *it;
  return nullptr;
}

GameObject* DrawOrder::topmostHoverArea(Vec2 pixel) const {
  for (auto it = hoverAreas_.rbegin(); it != hoverAreas_.rend(); ++it) {
    const BoxCollider2D* collider = (*it)->get<BoxCollider2D>();
    // A disabled or missed collider is passed over, letting an area beneath it answer.
    if (collider && collider->enabled() && hoverRect(**it, *collider, viewport_).contains(pixel)) return *it;
  }
  return nullptr;
}

PixelRect DrawOrder::drawnRect(const GameObject& object, const Viewport& viewport) {
  // A line that shares its object with an image or label uses the object's rectangle instead.
  if (const LineSegment* line = object.get<LineSegment>(); line && !object.get<Image>() && !object.get<Label>()) {
    const Vec2 a = viewport.toWindow(line->points[0]), b = viewport.toWindow(line->points[1]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
  }
  return viewport.toWindow(object.position(), object.worldSize());
}

PixelRect DrawOrder::hoverRect(const GameObject& object, const BoxCollider2D& collider, const Viewport& viewport) {
  // One positive dimension is enough for the collider's own size to be used.
  const Vec2 local = collider.size.x > 0 || collider.size.y > 0 ? collider.size : object.size();
  return viewport.toWindow(object.position(), scaledSize(object, local));
}

bool DrawOrder::drawsSomething(const GameObject& object) {
  return object.get<Image>() || object.get<Label>() || object.get<LineSegment>();
}

}  // namespace ww
