/*
 * Maps unit icon coordinates to a centred pixel square and builds paths and arcs from the pen's
 * straight line strokes.
 */
#include "platform/IconPen.h"

#include <algorithm>
#include <cmath>

namespace ww {

namespace {
constexpr float kPi = 3.14159265358979f;
}  // namespace

IconPen::IconPen(const PixelRect& box, Color color, Painter& painter) : color_(color), painter_(painter) {
  // A 100 by 50 box gives a side of 31 and an origin offset of (34.5, 9.5).
  side_ = std::min(box.w, box.h) * kIconShare;
  origin_ = {box.x + (box.w - side_) / 2, box.y + (box.h - side_) / 2};
}

Color IconPen::shade() const {
  constexpr float kShade = 0.62f;
  return {color_.r * kShade, color_.g * kShade, color_.b * kShade, color_.a};
}

void IconPen::polyline(std::initializer_list<Vec2> points, float width) const {
  // The first point only sets the start, so fewer than two points draw nothing.
  const Vec2* prev = nullptr;
  for (const Vec2& p : points) {
    if (prev) line(prev->x, prev->y, p.x, p.y, width);
    prev = &p;
  }
}

void IconPen::arc(float u, float v, float r, float fromDegrees, float toDegrees, float width) const {
  constexpr int kSteps = 10;
  // A quarter circle becomes ten chords of 9 degrees, each starting at the angle where the last
  // ended.
  for (int i = 0; i < kSteps; ++i) {
    const float a0 = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / kSteps) * kPi / 180;
    const float a1 = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i + 1) / kSteps) * kPi / 180;
    line(u + r * std::cos(a0), v + r * std::sin(a0), u + r * std::cos(a1), v + r * std::sin(a1), width);
  }
}

}  // namespace ww
