#pragma once
// Turns the world's frame into Painter calls: every drawable object in draw order, then the
// platform overlays. The window and the screenshots both draw through it, so they look the same.
//
//   SceneDrawer::draw(world, painter, world.viewport());
//
// How components are drawn:
// - Image: its shape (Rect, RoundedRect with cornerRadius in local units, Circle, Pill) in its
//   colour or vertical gradient, then its outline, then its icon in iconColor: the drawing the
//   scenes registered under its name (SceneRegistry::icons; an unknown name draws nothing). An
//   image whose colour tints its art (Image::tintsArt) is filled with tintOverArt(colour).
// - Label: its text in its object's rectangle, fontSize canvas units high; long text wraps to
//   the rectangle's width (the painter's job).
// - LineSegment: a thick line with round caps, at least kMinimumLineWidth canvas units wide
//   (game code may give the trail a tiny width such as 0.15; it must still be seen).
// - The object's world scale and z rotation apply; a live Animator on the object or on an
//   ancestor scales the subtree about that ancestor's centre by its popScale (the reveal pop).
// - A button held down (Button::pressedLook) draws slightly smaller and darker.
// Objects and components that are disabled draw nothing.

#include "platform/Painter.h"
#include "platform/Viewport.h"

namespace ww {

class GameObject;
class World;

class SceneDrawer {
 public:
  static constexpr float kMinimumLineWidth = 16;     // canvas units
  static constexpr float kPressedScale = 0.95f;
  static constexpr float kPressedDarken = 0.82f;

  static void draw(const World& world, Painter& painter, const Viewport& viewport);
  static void drawObject(const GameObject& object, Painter& painter, const Viewport& viewport);

  // How a tint looks over a control's white art: white leaves the art white; a saturated tint is
  // softened towards the art and dimmed a little, so a locked level's red (1, 0, 0) shows as a warm
  // #DB4040 that the caption and the lock mark stay readable on.
  static Color tintOverArt(Color tint);
};

}  // namespace ww
