#include "backends/sdl/SdlPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace ww {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kFeather = 0.5f;  // half the soft rim, in pixels, on each side of the edge

SDL_Color toSdl(Color c, float alphaFactor = 1) {
  auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a * alphaFactor)};
}

Color lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

int cornerSegments(float radius) { return std::clamp(static_cast<int>(radius / 2.5f) + 2, 2, 16); }

// The outline of a rounded rectangle, clockwise on screen (y down), starting at the top-right corner.
std::vector<Vec2> roundedOutline(const PixelRect& r, float radius, int segments) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  std::vector<Vec2> out;
  if (radius < 0.25f) return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  const Vec2 centres[4] = {{r.x + r.w - radius, r.y + radius},
                           {r.x + r.w - radius, r.y + r.h - radius},
                           {r.x + radius, r.y + r.h - radius},
                           {r.x + radius, r.y + radius}};
  out.reserve(static_cast<size_t>(4 * (segments + 1)));
  for (int corner = 0; corner < 4; ++corner) {
    const float start = -90.0f + 90.0f * static_cast<float>(corner);
    for (int i = 0; i <= segments; ++i) {
      const float a = (start + 90.0f * static_cast<float>(i) / static_cast<float>(segments)) * kPi / 180;
      out.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
    }
  }
  return out;
}

Vec2 rotateAbout(Vec2 p, Vec2 c, float degrees) {
  // Positive degrees turn counter-clockwise as seen on screen (the canvas has y up).
  const float a = degrees * kPi / 180, s = std::sin(a), co = std::cos(a);
  const float dx = p.x - c.x, dy = p.y - c.y;
  return {c.x + dx * co + dy * s, c.y - dx * s + dy * co};
}

SDL_Vertex vertex(Vec2 p, SDL_Color c) { return SDL_Vertex{{p.x, p.y}, c, {0, 0}}; }

void dropRepeats(std::vector<Vec2>& points, std::vector<Color>& colors) {
  size_t kept = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    if (kept > 0 && std::abs(points[i].x - points[kept - 1].x) < 0.01f &&
        std::abs(points[i].y - points[kept - 1].y) < 0.01f)
      continue;
    points[kept] = points[i];
    colors[kept] = colors[i];
    ++kept;
  }
  while (kept > 1 && std::abs(points[kept - 1].x - points[0].x) < 0.01f &&
         std::abs(points[kept - 1].y - points[0].y) < 0.01f)
    --kept;
  points.resize(kept);
  colors.resize(kept);
}
}  // namespace

void SdlPainter::fillConvex(const std::vector<Vec2>& input, const std::vector<Color>& inputColors) {
  std::vector<Vec2> points = input;
  std::vector<Color> colors = inputColors;
  dropRepeats(points, colors);
  const size_t n = points.size();
  if (n < 3) return;
  float area = 0;
  Vec2 centre{0, 0};
  Color mid{0, 0, 0, 0};
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
    centre.x += a.x / static_cast<float>(n);
    centre.y += a.y / static_cast<float>(n);
    mid = {mid.r + colors[i].r / n, mid.g + colors[i].g / n, mid.b + colors[i].b / n, mid.a + colors[i].a / n};
  }
  if (std::abs(area) < 0.01f) return;
  const float orientation = area > 0 ? 1.0f : -1.0f;
  // Vertices: the centre, then an inner and an outer (transparent) ring around the edge.
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(2 * n + 1);
  vertices.push_back(vertex(centre, toSdl(mid)));
  for (size_t i = 0; i < n; ++i) {
    const Vec2 prev = points[(i + n - 1) % n], here = points[i], next = points[(i + 1) % n];
    auto edgeNormal = [orientation](Vec2 a, Vec2 b) {
      const float dx = b.x - a.x, dy = b.y - a.y, len = std::max(std::hypot(dx, dy), 1e-6f);
      return Vec2{orientation * dy / len, -orientation * dx / len};
    };
    const Vec2 n1 = edgeNormal(prev, here), n2 = edgeNormal(here, next);
    Vec2 normal{n1.x + n2.x, n1.y + n2.y};
    const float len = std::hypot(normal.x, normal.y);
    const float cosHalf = len / 2;
    const float stretch = cosHalf > 0.5f ? 1 / cosHalf : 2;
    normal = len > 1e-6f ? Vec2{normal.x / len * stretch, normal.y / len * stretch} : n1;
    vertices.push_back(vertex({here.x - normal.x * kFeather, here.y - normal.y * kFeather}, toSdl(colors[i])));
    vertices.push_back(vertex({here.x + normal.x * kFeather, here.y + normal.y * kFeather}, toSdl(colors[i], 0)));
  }
  std::vector<int> indices;
  indices.reserve(9 * n);
  for (size_t i = 0; i < n; ++i) {
    const int inner = static_cast<int>(1 + 2 * i), outer = inner + 1;
    const int nextInner = static_cast<int>(1 + 2 * ((i + 1) % n)), nextOuter = nextInner + 1;
    indices.insert(indices.end(), {0, inner, nextInner, inner, outer, nextOuter, inner, nextOuter, nextInner});
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SdlPainter::fillRoundedRect(const PixelRect& rect, float radius, Color top, Color bottom, float rotationDegrees) {
  if (rect.w <= 0 || rect.h <= 0) return;
  std::vector<Vec2> points = roundedOutline(rect, radius, cornerSegments(radius));
  std::vector<Color> colors;
  colors.reserve(points.size());
  for (const Vec2& p : points) colors.push_back(lerp(top, bottom, std::clamp((p.y - rect.y) / rect.h, 0.0f, 1.0f)));
  if (rotationDegrees != 0) {
    const Vec2 c{rect.x + rect.w / 2, rect.y + rect.h / 2};
    for (Vec2& p : points) p = rotateAbout(p, c, rotationDegrees);
  }
  fillConvex(points, colors);
}

void SdlPainter::fillEllipse(const PixelRect& rect, Color color) {
  if (rect.w <= 0 || rect.h <= 0) return;
  const float perimeter = kPi * (rect.w + rect.h) / 2;
  const int count = std::clamp(static_cast<int>(perimeter / 4), 16, 160);
  std::vector<Vec2> points;
  points.reserve(static_cast<size_t>(count));
  const Vec2 c{rect.x + rect.w / 2, rect.y + rect.h / 2};
  for (int i = 0; i < count; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
    points.push_back({c.x + rect.w / 2 * std::cos(a), c.y + rect.h / 2 * std::sin(a)});
  }
  fillConvex(points, std::vector<Color>(points.size(), color));
}

void SdlPainter::strokeRoundedRect(const PixelRect& rect, float radius, float width, Color color) {
  if (rect.w <= 0 || rect.h <= 0 || width <= 0) return;
  width = std::min(width, std::min(rect.w, rect.h) / 2);
  const int segments = cornerSegments(radius);
  radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
  const PixelRect inner{rect.x + width, rect.y + width, rect.w - 2 * width, rect.h - 2 * width};
  // Both outlines have the same number of points when both are rounded or both square.
  std::vector<Vec2> outer = roundedOutline(rect, radius, segments);
  std::vector<Vec2> in = roundedOutline(inner, std::max(radius - width, radius > 0.25f ? 0.3f : 0.0f), segments);
  if (outer.size() != in.size()) return;
  const SDL_Color c = toSdl(color);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(outer.size() * 2);
  for (size_t i = 0; i < outer.size(); ++i) {
    vertices.push_back(vertex(outer[i], c));
    vertices.push_back(vertex(in[i], c));
  }
  std::vector<int> indices;
  const int n = static_cast<int>(outer.size());
  for (int i = 0; i < n; ++i) {
    const int o = 2 * i, ii = o + 1, no = 2 * ((i + 1) % n), ni = no + 1;
    indices.insert(indices.end(), {o, no, ii, ii, no, ni});
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SdlPainter::drawLine(Vec2 from, Vec2 to, float width, Color color) {
  const float dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
  const float r = std::max(width, 1.0f) / 2;
  if (len < 0.01f) {
    fillEllipse({from.x - r, from.y - r, 2 * r, 2 * r}, color);
    return;
  }
  // A capsule: a half circle round each end joined by the sides.
  const float heading = std::atan2(dy, dx);
  const int half = std::clamp(static_cast<int>(r), 4, 24);
  std::vector<Vec2> points;
  points.reserve(static_cast<size_t>(2 * (half + 1)));
  for (int i = 0; i <= half; ++i) {
    const float a = heading - kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(half);
    points.push_back({to.x + r * std::cos(a), to.y + r * std::sin(a)});
  }
  for (int i = 0; i <= half; ++i) {
    const float a = heading + kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(half);
    points.push_back({from.x + r * std::cos(a), from.y + r * std::sin(a)});
  }
  fillConvex(points, std::vector<Color>(points.size(), color));
}

void SdlPainter::fillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) { fillConvex({a, b, c}, {color, color, color}); }

void SdlPainter::drawText(const std::string& text, const PixelRect& box, float sizePixels, Color color,
                          TextAlign align, bool bold) {
  text_.draw(text, box, sizePixels, color, align, bold);
}

}  // namespace ww
