/*
 * Draws a frame back to front: the scene's objects, then the shown overlays on top. For each
 * object, placementOf first works out where the reveal pop and the pressed look put it; the
 * viewport turns that into window pixels, and the image, line and label are drawn in that order,
 * so a label lies over its own image. Nothing is stored between frames.
 */
#include "platform/SceneDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/DrawOrder.h"
#include "platform/GameObject.h"
#include "platform/IconPen.h"
#include "platform/Icons.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/LineSegment.h"
#include "platform/Overlay.h"
#include "platform/World.h"

namespace ww {

namespace {

Color darker(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

// Where an object is drawn this frame: centre and size in canvas units, with the reveal pop and
// the pressed look of the object and its ancestors applied, and how much those enlarge it.
struct Placement {
  Vec3 centre;
  Vec2 size;
  // Kept apart from size because corner radii, outlines and font sizes must grow by the same
  // factor as the rectangle.
  float extraScale = 1;
  float rotation = 0;
  bool pressed = false;
};

// Moves the centre towards or away from the pivot as well as resizing, so a subtree scales as one
// piece. With the pivot at x 100 and s 0.95, a centre at 140 moves to 138 and a width of 20
// becomes 19.
void scaleAbout(Placement& p, Vec3 pivot, float s) {
  p.centre = {pivot.x + (p.centre.x - pivot.x) * s, pivot.y + (p.centre.y - pivot.y) * s, p.centre.z};
  p.size = {p.size.x * s, p.size.y * s};
  p.extraScale *= s;
}

// Walks from the object up to the root, and the factors multiply: a pop of 1.1 above a pressed
// button gives 1.1 * 0.95 = 1.045. Only the pressed object itself is marked pressed, so its
// children shrink with it but are not darkened.
Placement placementOf(const GameObject& object) {
  Placement p{object.position(), object.worldSize(), 1, object.worldRotationZ(), false};
  for (const GameObject* g = &object; g; g = g->parent()) {
    if (const Animator* animator = g->get<Animator>()) {
      const float s = animator->popScale();
      if (s != 1.0f) scaleAbout(p, g->position(), s);
    }
    if (const Button* button = g->get<Button>(); button && button->pressedLook) {
      scaleAbout(p, g->position(), SceneDrawer::kPressedScale);
      if (g == &object) p.pressed = true;
    }
  }
  return p;
}

float cornerRadiusPixels(const Image& image, const PixelRect& rect, float pixelsPerLocal) {
  // Half the shorter side is the largest radius that fits: a 100 by 40 pill gets 20, and a rounded
  // rectangle is capped there.
  const float half = std::min(rect.w, rect.h) / 2;
  switch (image.shape) {
    case Shape::Rect:
      return 0;
    case Shape::RoundedRect:
      return std::min(half, image.cornerRadius * pixelsPerLocal);
    case Shape::Circle:
    case Shape::Pill:
      return half;
  }
  return 0;
}

void drawImage(const Image& image, const PixelRect& rect, const Placement& p, float pixelsPerLocal, const Icons& icons,
               Painter& painter) {
  Color top = image.color, bottom = image.gradient ? image.gradientBottom : image.color;
  if (image.tintsArt) {
    top = SceneDrawer::tintOverArt(top);
    bottom = SceneDrawer::tintOverArt(bottom);
  }
  // Darkening follows the tint, so a pressed button is a darker shade of the colour it shows at
  // rest.
  if (p.pressed) {
    top = darker(top, SceneDrawer::kPressedDarken);
    bottom = darker(bottom, SceneDrawer::kPressedDarken);
  }
  const float radius = cornerRadiusPixels(image, rect, pixelsPerLocal);
  if (top.a > 0 || bottom.a > 0) {
    // A circle on a square rectangle is a rounded rectangle with radius half. Only a stretched one
    // needs fillEllipse, which takes a single colour, so a gradient keeps to the other call.
    const bool ellipse = image.shape == Shape::Circle && !image.gradient && std::abs(rect.w - rect.h) > 0.5f;
    if (ellipse)
      painter.fillEllipse(rect, top);
    else
      painter.fillRoundedRect(rect, radius, top, bottom, p.rotation);
  }
  if (image.outlineWidth > 0 && image.outlineColor.a > 0)
    painter.strokeRoundedRect(rect, radius, image.outlineWidth * pixelsPerLocal, image.outlineColor);
  if (image.icon.empty()) return;
  if (const Icons::Drawing* icon = icons.find(image.icon)) (*icon)(IconPen(rect, image.iconColor, painter));
}

void drawLineSegment(const GameObject& object, const LineSegment& line, const Viewport& viewport,
                     Painter& painter) {
  Vec3 a = line.points[0], b = line.points[1];
  // Local points are only shifted by the object's position; its scale and rotation do not reach
  // them.
  if (!line.worldSpace) {
    a = a + object.position();
    b = b + object.position();
  }
  const Vec2 from = viewport.toWindow(a), to = viewport.toWindow(b);
  if (std::hypot(to.x - from.x, to.y - from.y) < 0.5f || line.material.color.a <= 0) return;
  // The minimum applies in canvas units, before scaling: a width of 0.15 becomes 16, which is 8
  // pixels at a viewport scale of 0.5.
  const float width = std::max({line.startWidth, line.endWidth, SceneDrawer::kMinimumLineWidth});
  painter.drawLine(from, to, width * viewport.scale(), line.material.color);
}

}  // namespace

Color SceneDrawer::tintOverArt(Color tint) {
  constexpr float kStrength = 0.71f;          // how far the art moves towards the tint
  constexpr float kDimBySaturation = 0.14f;  // how much a fully saturated tint darkens it
  const float saturation = std::max({tint.r, tint.g, tint.b}) - std::min({tint.r, tint.g, tint.b});
  const float dim = 1 - kDimBySaturation * saturation;
  // Moves each channel from white towards the tint, then dims it. Red (1, 0, 0) has saturation 1
  // and dim 0.86, giving 0.86 for red and 0.29 * 0.86 = 0.249 for the others. White has saturation
  // 0 and stays white.
  auto channel = [&](float c) { return (1 + kStrength * (c - 1)) * dim; };
  return {channel(tint.r), channel(tint.g), channel(tint.b), tint.a};
}

void SceneDrawer::drawObject(const GameObject& object, Painter& painter, const Viewport& viewport) {
  const Placement p = placementOf(object);
  const PixelRect rect = viewport.toWindow(p.centre, p.size);
  // The absolute value keeps radii and outline widths positive on an object mirrored by a negative
  // scale.
  const float pixelsPerLocal = viewport.scale() * std::abs(object.worldScale().x) * p.extraScale;
  if (const Image* image = object.get<Image>(); image && image->enabled())
    drawImage(*image, rect, p, pixelsPerLocal, object.world().scenes().icons(), painter);
  if (const LineSegment* line = object.get<LineSegment>(); line && line->enabled())
    drawLineSegment(object, *line, viewport, painter);
  if (const Label* label = object.get<Label>(); label && label->enabled() && !label->drawnText().empty() && label->color.a > 0) {
    const float size = label->fontSize * viewport.scale() * std::abs(object.worldScale().y) * p.extraScale;
    painter.drawText(label->drawnText(), rect, size, label->color, label->align, label->bold);
  }
}

void SceneDrawer::draw(const World& world, Painter& painter, const Viewport& viewport) {
  for (const GameObject* object : world.drawOrder().drawables()) drawObject(*object, painter, viewport);
  // Overlays are listed topmost last, so drawing in list order leaves the topmost in front.
  for (const Overlay* overlay : world.overlays())
    if (overlay->isShown()) overlay->draw(painter, viewport);
}

}  // namespace ww
