#pragma once
// The loaded scene's active objects in the order they are drawn, bottom first: by canvas layer,
// then hierarchy order; and the window rectangles the pointer is tested against. The drawer paints
// in this order and the pointer router hit-tests in reverse, so what is seen on top takes the tap.
// An order holds the objects as they were when it was taken: World keeps one and takes it again when
// the tree changes or a canvas's layer does (layersHold), rather than every frame.
//
//   const DrawOrder& order = world.drawOrder();
//   GameObject* tapped = order.topmostUiTarget({270, 480});  // a button, or a panel that blocks input
#include <memory>
#include <vector>

#include "platform/Vec.h"
#include "platform/Viewport.h"

namespace ww {

class BoxCollider2D;
class Canvas;
class GameObject;

class DrawOrder {
 public:
  DrawOrder(const std::vector<std::unique_ptr<GameObject>>& roots, const Viewport& viewport);

  // The objects that draw something (an image, a label or a line), bottom first.
  const std::vector<GameObject*>& drawables() const { return drawables_; }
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

  // Every canvas still has the layer it had when the order was taken.
  bool layersHold() const;

 private:
  struct Layered {
    int layer;
    GameObject* object;
  };
  struct CanvasLayer {
    const Canvas* canvas;
    int order;
  };
  const Viewport& viewport_;
  std::vector<CanvasLayer> canvases_;
  // Bottom first, each list the objects that may answer its question.
  std::vector<GameObject*> drawables_;
  std::vector<GameObject*> uiTargets_;   // a button or an image (an image may block input)
  std::vector<GameObject*> hoverAreas_;  // a hover area
};

}  // namespace ww
