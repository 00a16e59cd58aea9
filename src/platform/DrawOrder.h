#pragma once
// The loaded scene's active objects in the order they are drawn, bottom first: by canvas layer,
// then hierarchy order; and the window rectangles the pointer is tested against. The drawer paints
// in this order and the pointer router hit-tests in reverse, so what is seen on top takes the tap.
//
//   const DrawOrder order(world.roots(), world.viewport());
//   GameObject* tapped = order.topmostUiTarget({270, 480});  // a button, or a panel that blocks input
#include <memory>
#include <vector>

#include "platform/Vec.h"
#include "platform/Viewport.h"

namespace ww {

class BoxCollider2D;
class GameObject;

class DrawOrder {
 public:
  DrawOrder(const std::vector<std::unique_ptr<GameObject>>& roots, const Viewport& viewport);

  // The objects that draw something (an image, a label or a line), bottom first.
  std::vector<GameObject*> drawables() const;
  // The topmost button or input-blocking image whose drawn rectangle holds the pixel, or nullptr.
  GameObject* topmostUiTarget(Vec2 pixel) const;
  // The topmost object with an enabled hover area that holds the pixel, or nullptr.
  GameObject* topmostHoverArea(Vec2 pixel) const;

  // The object's rectangle in window pixels: its size through its world scale; a bare line's
  // rectangle spans its two points.
  static PixelRect drawnRect(const GameObject& object, const Viewport& viewport);
  // A hover area's rectangle in window pixels: its own size, or its object's when that is zero.
  static PixelRect hoverRect(const GameObject& object, const BoxCollider2D& collider, const Viewport& viewport);
  static bool drawsSomething(const GameObject& object);

 private:
  struct Layered {
    int layer;
    GameObject* object;
  };
  const Viewport& viewport_;
  std::vector<Layered> ordered_;
};

}  // namespace ww
