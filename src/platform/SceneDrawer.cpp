#include "platform/SceneDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/DrawOrder.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/LineSegment.h"
#include "platform/Overlay.h"
#include "platform/World.h"

namespace ww {

namespace {

constexpr float kPi = 3.14159265358979f;
// The share of a control's smaller side its icon takes.
constexpr float kIconShare = 0.62f;

Color darker(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

// Where an object is drawn this frame: centre and size in canvas units, with the reveal pop and
// the pressed look of the object and its ancestors applied, and how much those enlarge it.
struct Placement {
  Vec3 centre;
  Vec2 size;
  float extraScale = 1;
  float rotation = 0;
  bool pressed = false;
};

void scaleAbout(Placement& p, Vec3 pivot, float s) {
  p.centre = {pivot.x + (p.centre.x - pivot.x) * s, pivot.y + (p.centre.y - pivot.y) * s, p.centre.z};
  p.size = {p.size.x * s, p.size.y * s};
  p.extraScale *= s;
}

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

void drawImage(const Image& image, const PixelRect& rect, const Placement& p, float pixelsPerLocal,
               Painter& painter) {
  Color top = image.color, bottom = image.gradient ? image.gradientBottom : image.color;
  if (image.tintsArt) {
    top = SceneDrawer::tintOverArt(top);
    bottom = SceneDrawer::tintOverArt(bottom);
  }
  if (p.pressed) {
    top = darker(top, SceneDrawer::kPressedDarken);
    bottom = darker(bottom, SceneDrawer::kPressedDarken);
  }
  const float radius = cornerRadiusPixels(image, rect, pixelsPerLocal);
  if (top.a > 0 || bottom.a > 0) {
    const bool ellipse = image.shape == Shape::Circle && !image.gradient && std::abs(rect.w - rect.h) > 0.5f;
    if (ellipse)
      painter.fillEllipse(rect, top);
    else
      painter.fillRoundedRect(rect, radius, top, bottom, p.rotation);
  }
  if (image.outlineWidth > 0 && image.outlineColor.a > 0)
    painter.strokeRoundedRect(rect, radius, image.outlineWidth * pixelsPerLocal, image.outlineColor);
  if (!image.icon.empty()) SceneDrawer::drawIcon(image.icon, rect, image.iconColor, painter);
}

void drawLineSegment(const GameObject& object, const LineSegment& line, const Viewport& viewport,
                     Painter& painter) {
  Vec3 a = line.points[0], b = line.points[1];
  if (!line.worldSpace) {
    a = a + object.position();
    b = b + object.position();
  }
  const Vec2 from = viewport.toWindow(a), to = viewport.toWindow(b);
  if (std::hypot(to.x - from.x, to.y - from.y) < 0.5f || line.material.color.a <= 0) return;
  const float width = std::max({line.startWidth, line.endWidth, SceneDrawer::kMinimumLineWidth});
  painter.drawLine(from, to, width * viewport.scale(), line.material.color);
}

// Draws in a square of side `side` at `origin`, in unit coordinates (0,0 top-left, 1,1 bottom-right).
class IconPen {
 public:
  IconPen(const PixelRect& box, Color color, Painter& painter) : color_(color), painter_(painter) {
    side_ = std::min(box.w, box.h) * kIconShare;
    origin_ = {box.x + (box.w - side_) / 2, box.y + (box.h - side_) / 2};
  }
  Vec2 at(float u, float v) const { return {origin_.x + u * side_, origin_.y + v * side_}; }
  float len(float u) const { return u * side_; }
  Color color() const { return color_; }
  Color shade() const { return darker(color_, 0.62f); }

  void line(float u1, float v1, float u2, float v2, float width) const { line(u1, v1, u2, v2, width, color_); }
  void line(float u1, float v1, float u2, float v2, float width, Color c) const {
    painter_.drawLine(at(u1, v1), at(u2, v2), len(width), c);
  }
  void polyline(std::initializer_list<Vec2> points, float width) const {
    const Vec2* prev = nullptr;
    for (const Vec2& p : points) {
      if (prev) line(prev->x, prev->y, p.x, p.y, width);
      prev = &p;
    }
  }
  void box(float u, float v, float w, float h, float radius) const { box(u, v, w, h, radius, color_); }
  void box(float u, float v, float w, float h, float radius, Color c, float rotation = 0) const {
    const Vec2 p = at(u, v);
    painter_.fillRoundedRect({p.x, p.y, len(w), len(h)}, len(radius), c, c, rotation);
  }
  void disc(float u, float v, float r) const { disc(u, v, r, color_); }
  void disc(float u, float v, float r, Color c) const {
    const Vec2 p = at(u - r, v - r);
    painter_.fillEllipse({p.x, p.y, len(2 * r), len(2 * r)}, c);
  }
  void ring(float u, float v, float r, float width) const {
    const Vec2 p = at(u - r, v - r);
    painter_.strokeRoundedRect({p.x, p.y, len(2 * r), len(2 * r)}, len(r), len(width), color_);
  }
  void triangle(Vec2 a, Vec2 b, Vec2 c) const { triangle(a, b, c, color_); }
  void triangle(Vec2 a, Vec2 b, Vec2 c, Color colour) const {
    painter_.fillTriangle(at(a.x, a.y), at(b.x, b.y), at(c.x, c.y), colour);
  }
  // An arc of a circle as short round-capped strokes; angles in degrees, 0 to the right, y down.
  void arc(float u, float v, float r, float fromDegrees, float toDegrees, float width) const {
    constexpr int kSteps = 10;
    for (int i = 0; i < kSteps; ++i) {
      const float a0 = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / kSteps) * kPi / 180;
      const float a1 = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i + 1) / kSteps) * kPi / 180;
      line(u + r * std::cos(a0), v + r * std::sin(a0), u + r * std::cos(a1), v + r * std::sin(a1), width);
    }
  }

 private:
  Vec2 origin_;
  float side_;
  Color color_;
  Painter& painter_;
};

void speaker(const IconPen& pen) {
  pen.box(0.08f, 0.36f, 0.2f, 0.28f, 0.04f);
  pen.triangle({0.16f, 0.5f}, {0.5f, 0.12f}, {0.5f, 0.88f});
}

void note(const IconPen& pen) {
  pen.disc(0.3f, 0.76f, 0.14f);
  pen.disc(0.72f, 0.66f, 0.14f);
  pen.line(0.41f, 0.76f, 0.41f, 0.2f, 0.08f);
  pen.line(0.83f, 0.66f, 0.83f, 0.1f, 0.08f);
  pen.line(0.41f, 0.2f, 0.83f, 0.1f, 0.14f);
}

void star(const IconPen& pen, float u, float v, float outer, float inner) {
  std::array<Vec2, 10> points;
  for (int i = 0; i < 10; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    const float a = (-90.0f + 36.0f * static_cast<float>(i)) * kPi / 180;
    points[static_cast<size_t>(i)] = {u + r * std::cos(a), v + r * std::sin(a)};
  }
  for (size_t i = 0; i < 10; ++i) pen.triangle({u, v}, points[i], points[(i + 1) % 10]);
}

void arrowHead(const IconPen& pen, Vec2 tip, Vec2 direction, float size) {
  const Vec2 back{tip.x - direction.x * size, tip.y - direction.y * size};
  const Vec2 side{-direction.y * size * 0.6f, direction.x * size * 0.6f};
  pen.triangle(tip, {back.x + side.x, back.y + side.y}, {back.x - side.x, back.y - side.y});
}

using IconDrawer = std::function<void(const IconPen&)>;

const std::map<std::string, IconDrawer>& icons() {
  static const std::map<std::string, IconDrawer> table = {
      {"pause",
       [](const IconPen& p) {
         p.box(0.2f, 0.12f, 0.2f, 0.76f, 0.05f);
         p.box(0.6f, 0.12f, 0.2f, 0.76f, 0.05f);
       }},
      {"play", [](const IconPen& p) { p.triangle({0.25f, 0.1f}, {0.25f, 0.9f}, {0.88f, 0.5f}); }},
      {"next",
       [](const IconPen& p) {
         p.triangle({0.15f, 0.12f}, {0.15f, 0.88f}, {0.7f, 0.5f});
         p.box(0.72f, 0.12f, 0.14f, 0.76f, 0.04f);
       }},
      {"shuffle",
       [](const IconPen& p) {
         p.polyline({{0.08f, 0.28f}, {0.32f, 0.28f}, {0.62f, 0.72f}, {0.8f, 0.72f}}, 0.1f);
         p.polyline({{0.08f, 0.72f}, {0.32f, 0.72f}, {0.62f, 0.28f}, {0.8f, 0.28f}}, 0.1f);
         arrowHead(p, {0.96f, 0.28f}, {1, 0}, 0.2f);
         arrowHead(p, {0.96f, 0.72f}, {1, 0}, 0.2f);
       }},
      {"bulb",
       [](const IconPen& p) {
         p.disc(0.5f, 0.4f, 0.3f);
         p.box(0.36f, 0.6f, 0.28f, 0.14f, 0.03f);
         p.box(0.38f, 0.76f, 0.24f, 0.08f, 0.03f, p.shade());
         p.box(0.42f, 0.86f, 0.16f, 0.07f, 0.03f, p.shade());
         p.arc(0.5f, 0.4f, 0.16f, 200, 260, 0.05f);
       }},
      {"sound-on",
       [](const IconPen& p) {
         speaker(p);
         p.arc(0.52f, 0.5f, 0.2f, -45, 45, 0.07f);
         p.arc(0.52f, 0.5f, 0.38f, -45, 45, 0.07f);
       }},
      {"sound-off",
       [](const IconPen& p) {
         speaker(p);
         p.line(0.62f, 0.34f, 0.92f, 0.66f, 0.09f);
         p.line(0.92f, 0.34f, 0.62f, 0.66f, 0.09f);
       }},
      {"music-on", [](const IconPen& p) { note(p); }},
      {"music-off",
       [](const IconPen& p) {
         note(p);
         p.line(0.06f, 0.06f, 0.94f, 0.94f, 0.1f, p.shade());
         p.line(0.06f, 0.06f, 0.94f, 0.94f, 0.06f);
       }},
      // The rim and the star stamped on a coin; the coin's own disc is the image it is drawn on.
      {"coin",
       [](const IconPen& p) {
         p.ring(0.5f, 0.5f, 0.46f, 0.08f);
         star(p, 0.5f, 0.53f, 0.3f, 0.13f);
       }},
      {"gift",
       [](const IconPen& p) {
         p.box(0.14f, 0.44f, 0.72f, 0.5f, 0.05f);
         p.box(0.08f, 0.3f, 0.84f, 0.16f, 0.04f);
         p.box(0.44f, 0.3f, 0.12f, 0.64f, 0, p.shade());
         p.ring(0.36f, 0.19f, 0.11f, 0.06f);
         p.ring(0.64f, 0.19f, 0.11f, 0.06f);
       }},
      {"star", [](const IconPen& p) { star(p, 0.5f, 0.54f, 0.5f, 0.2f); }},
      {"lock",
       [](const IconPen& p) {
         p.line(0.3f, 0.46f, 0.3f, 0.3f, 0.1f);
         p.line(0.7f, 0.46f, 0.7f, 0.3f, 0.1f);
         p.arc(0.5f, 0.3f, 0.2f, 180, 360, 0.1f);
         p.box(0.16f, 0.44f, 0.68f, 0.5f, 0.08f);
         p.disc(0.5f, 0.64f, 0.07f, p.shade());
         p.box(0.47f, 0.66f, 0.06f, 0.14f, 0.02f, p.shade());
       }},
      {"back",
       [](const IconPen& p) {
         p.line(0.86f, 0.5f, 0.22f, 0.5f, 0.14f);
         p.line(0.18f, 0.5f, 0.46f, 0.2f, 0.14f);
         p.line(0.18f, 0.5f, 0.46f, 0.8f, 0.14f);
       }},
      {"close",
       [](const IconPen& p) {
         p.line(0.18f, 0.18f, 0.82f, 0.82f, 0.14f);
         p.line(0.82f, 0.18f, 0.18f, 0.82f, 0.14f);
       }},
      {"cart",
       [](const IconPen& p) {
         p.polyline({{0.04f, 0.16f}, {0.2f, 0.16f}, {0.32f, 0.66f}, {0.82f, 0.66f}}, 0.08f);
         p.triangle({0.24f, 0.28f}, {0.94f, 0.28f}, {0.84f, 0.56f});
         p.triangle({0.24f, 0.28f}, {0.84f, 0.56f}, {0.31f, 0.56f});
         p.disc(0.38f, 0.84f, 0.09f);
         p.disc(0.76f, 0.84f, 0.09f);
       }},
      {"home",
       [](const IconPen& p) {
         p.triangle({0.04f, 0.5f}, {0.5f, 0.08f}, {0.96f, 0.5f});
         p.box(0.18f, 0.46f, 0.64f, 0.46f, 0.03f);
         p.box(0.41f, 0.62f, 0.18f, 0.3f, 0.03f, p.shade());
       }},
      {"calendar",
       [](const IconPen& p) {
         p.box(0.08f, 0.18f, 0.84f, 0.74f, 0.08f);
         p.box(0.08f, 0.18f, 0.84f, 0.18f, 0.06f, p.shade());
         p.line(0.3f, 0.08f, 0.3f, 0.26f, 0.08f, p.shade());
         p.line(0.7f, 0.08f, 0.7f, 0.26f, 0.08f, p.shade());
         for (int row = 0; row < 2; ++row)
           for (int col = 0; col < 3; ++col)
             p.box(0.2f + 0.22f * static_cast<float>(col), 0.46f + 0.22f * static_cast<float>(row), 0.14f, 0.14f,
                   0.02f, p.shade());
       }},
      {"check", [](const IconPen& p) { p.polyline({{0.14f, 0.52f}, {0.4f, 0.78f}, {0.88f, 0.24f}}, 0.15f); }},
      {"video",
       [](const IconPen& p) {
         p.box(0.04f, 0.24f, 0.62f, 0.52f, 0.08f);
         p.triangle({0.62f, 0.5f}, {0.96f, 0.24f}, {0.96f, 0.76f});
       }},
      {"settings",
       [](const IconPen& p) {
         for (int i = 0; i < 4; ++i) p.box(0.4f, 0.04f, 0.2f, 0.92f, 0.04f, p.color(), 45.0f * static_cast<float>(i));
         p.disc(0.5f, 0.5f, 0.34f);
         p.disc(0.5f, 0.5f, 0.14f, p.shade());
       }},
      {"paw",
       [](const IconPen& p) {
         p.disc(0.5f, 0.66f, 0.24f);
         p.disc(0.16f, 0.42f, 0.1f);
         p.disc(0.36f, 0.2f, 0.11f);
         p.disc(0.64f, 0.2f, 0.11f);
         p.disc(0.84f, 0.42f, 0.1f);
       }},
      {"menu",
       [](const IconPen& p) {
         for (int i = 0; i < 3; ++i) p.box(0.1f, 0.16f + 0.3f * static_cast<float>(i), 0.8f, 0.12f, 0.06f);
       }},
  };
  return table;
}

}  // namespace

Color SceneDrawer::tintOverArt(Color tint) {
  constexpr float kStrength = 0.71f;          // how far the art moves towards the tint
  constexpr float kDimBySaturation = 0.14f;  // how much a fully saturated tint darkens it
  const float saturation = std::max({tint.r, tint.g, tint.b}) - std::min({tint.r, tint.g, tint.b});
  const float dim = 1 - kDimBySaturation * saturation;
  auto channel = [&](float c) { return (1 + kStrength * (c - 1)) * dim; };
  return {channel(tint.r), channel(tint.g), channel(tint.b), tint.a};
}

bool SceneDrawer::drawIcon(const std::string& name, const PixelRect& box, Color color, Painter& painter) {
  const auto found = icons().find(name);
  if (found == icons().end()) return false;
  found->second(IconPen(box, color, painter));
  return true;
}

void SceneDrawer::drawObject(const GameObject& object, Painter& painter, const Viewport& viewport) {
  const Placement p = placementOf(object);
  const PixelRect rect = viewport.toWindow(p.centre, p.size);
  const float pixelsPerLocal = viewport.scale() * std::abs(object.worldScale().x) * p.extraScale;
  if (const Image* image = object.get<Image>(); image && image->enabled())
    drawImage(*image, rect, p, pixelsPerLocal, painter);
  if (const LineSegment* line = object.get<LineSegment>(); line && line->enabled())
    drawLineSegment(object, *line, viewport, painter);
  if (const Label* label = object.get<Label>(); label && label->enabled() && !label->drawnText().empty() && label->color.a > 0) {
    const float size = label->fontSize * viewport.scale() * std::abs(object.worldScale().y) * p.extraScale;
    painter.drawText(label->drawnText(), rect, size, label->color, label->align, label->bold);
  }
}

void SceneDrawer::draw(const World& world, Painter& painter, const Viewport& viewport) {
  for (const GameObject* object : world.drawOrder().drawables()) drawObject(*object, painter, viewport);
  for (const Overlay* overlay : world.overlays())
    if (overlay->isShown()) overlay->draw(painter, viewport);
}

}  // namespace ww
