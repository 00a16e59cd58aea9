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

SdlPainter::SdlPainter(SDL_Renderer* renderer, SdlText& text) : renderer_(renderer), text_(text) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && std::string(info.name) == "software";
}

void SdlPainter::fillBand(float x, float y, float w, float h, Color top, Color bottom, float fromT, float toT) {
  if (w <= 0 || h <= 0) return;
  const Color a = lerp(top, bottom, fromT), b = lerp(top, bottom, toT);
  // On the software renderer a gradient is strips a couple of pixels high (rectangles are cheap
  // there, interpolated triangles are not).
  const int strips = a == b ? 1 : std::max(1, static_cast<int>(h / 2));
  for (int i = 0; i < strips; ++i) {
    const float y0 = std::round(y + h * static_cast<float>(i) / static_cast<float>(strips));
    const float y1 = std::round(y + h * static_cast<float>(i + 1) / static_cast<float>(strips));
    if (y1 <= y0) continue;
    const SDL_Color c = toSdl(lerp(a, b, (static_cast<float>(i) + 0.5f) / static_cast<float>(strips)));
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{x, y0, w, y1 - y0};
    SDL_RenderFillRectF(renderer_, &r);
  }
}

void SdlPainter::fillRoundedRect(const PixelRect& rect, float radius, Color top, Color bottom, float rotationDegrees) {
  if (rect.w <= 0 || rect.h <= 0) return;
  const float half = std::min(rect.w, rect.h) / 2;
  radius = std::clamp(radius, 0.0f, half);
  // On the software renderer, upright shapes of some size are rectangles for the flat parts and
  // geometry only for the corners; a GPU takes the whole shape as one batch of triangles.
  if (software_ && rotationDegrees == 0 && rect.w * rect.h > 2500 && radius < half - 1) {
    const float x = std::round(rect.x), y = std::round(rect.y);
    const float w = std::round(rect.x + rect.w) - x, h = std::round(rect.y + rect.h) - y;
    const float r = std::round(radius);
    if (r > 0) {
      fillBand(x + r, y, w - 2 * r, r, top, bottom, 0, r / h);
      fillBand(x, y + r, w, h - 2 * r, top, bottom, r / h, 1 - r / h);
      fillBand(x + r, y + h - r, w - 2 * r, r, top, bottom, 1 - r / h, 1);
      const int segments = cornerSegments(r);
      const Vec2 centres[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
      for (int corner = 0; corner < 4; ++corner) {
        std::vector<Vec2> points{centres[corner]};
        const float start = -90.0f + 90.0f * static_cast<float>(corner);
        for (int i = 0; i <= segments; ++i) {
          const float a = (start + 90.0f * static_cast<float>(i) / static_cast<float>(segments)) * kPi / 180;
          points.push_back({centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
        }
        std::vector<Color> colors;
        for (const Vec2& p : points) colors.push_back(lerp(top, bottom, std::clamp((p.y - y) / h, 0.0f, 1.0f)));
        fillFan(points, colors);
      }
    } else {
      fillBand(x, y, w, h, top, bottom, 0, 1);
    }
    return;
  }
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

// A corner: a fan from points[0] (the corner's centre) over its arc, with the feathered rim on the
// arc only (the straight sides meet the rectangles beside them).
void SdlPainter::fillFan(const std::vector<Vec2>& points, const std::vector<Color>& colors) {
  const Vec2 c = points[0];
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  vertices.push_back(vertex(c, toSdl(colors[0])));
  for (size_t i = 1; i < points.size(); ++i) {
    const float dx = points[i].x - c.x, dy = points[i].y - c.y, len = std::max(std::hypot(dx, dy), 1e-6f);
    const Vec2 n{dx / len * kFeather, dy / len * kFeather};
    vertices.push_back(vertex({points[i].x - n.x, points[i].y - n.y}, toSdl(colors[i])));
    vertices.push_back(vertex({points[i].x + n.x, points[i].y + n.y}, toSdl(colors[i], 0)));
  }
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const int inner = static_cast<int>(2 * i - 1), outer = inner + 1, nextInner = inner + 2, nextOuter = inner + 3;
    indices.insert(indices.end(), {0, inner, nextInner, inner, outer, nextOuter, inner, nextOuter, nextInner});
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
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
