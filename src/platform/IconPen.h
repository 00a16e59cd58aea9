#pragma once
// What an icon is drawn with: unit coordinates in a square centred in the control (0,0 its top
// left, 1,1 its bottom right; the square is kIconShare of the control's smaller side), in the
// icon's colour or its shade. The scenes draw their icons with it (Icons), the drawer hands it over.
//
//   IconPen pen(PixelRect{0, 0, 100, 100}, Color::white(), painter);
//   pen.box(0.2f, 0.12f, 0.2f, 0.76f, 0.05f);   // a pause bar
//   pen.disc(0.5f, 0.5f, 0.1f, pen.shade());
#include <initializer_list>

#include "platform/Painter.h"

namespace ww {

class IconPen {
 public:
  // The share of a control's smaller side its icon takes.
  static constexpr float kIconShare = 0.62f;

  IconPen(const PixelRect& box, Color color, Painter& painter);

  Vec2 at(float u, float v) const { return {origin_.x + u * side_, origin_.y + v * side_}; }
  float len(float u) const { return u * side_; }
  Color color() const { return color_; }
  // The colour darkened, for the parts of an icon drawn over its own body.
  Color shade() const;

  void line(float u1, float v1, float u2, float v2, float width) const { line(u1, v1, u2, v2, width, color_); }
  void line(float u1, float v1, float u2, float v2, float width, Color c) const {
    painter_.drawLine(at(u1, v1), at(u2, v2), len(width), c);
  }
  void polyline(std::initializer_list<Vec2> points, float width) const;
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
  void arc(float u, float v, float r, float fromDegrees, float toDegrees, float width) const;

 private:
  Vec2 origin_;
  float side_;
  Color color_;
  Painter& painter_;
};

}  // namespace ww
