#include "backends/sdl/SdlPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace ww {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kFeather = 0.5f;  // half the soft rim of a triangle shape, in pixels, each side of the edge

SDL_Color toSdl(Color c, float alphaFactor = 1) {
  auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a * alphaFactor)};
}

Color lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

int cornerSegments(float radius) { return std::clamp(static_cast<int>(radius / 2.5f) + 2, 2, 16); }

// The outline of a w x h rectangle centred on the origin with corners rx by ry, clockwise on screen
// (y down), starting at the top-right corner.
std::vector<Vec2> roundedOutline(float w, float h, float rx, float ry, int segments) {
  rx = std::clamp(rx, 0.0f, w / 2);
  ry = std::clamp(ry, 0.0f, h / 2);
  if (rx < 0.25f || ry < 0.25f) return {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
  const Vec2 centres[4] = {
      {w / 2 - rx, -h / 2 + ry}, {w / 2 - rx, h / 2 - ry}, {-w / 2 + rx, h / 2 - ry}, {-w / 2 + rx, -h / 2 + ry}};
  std::vector<Vec2> out;
  out.reserve(static_cast<size_t>(4 * (segments + 1)));
  for (int corner = 0; corner < 4; ++corner) {
    const float start = -90.0f + 90.0f * static_cast<float>(corner);
    for (int i = 0; i <= segments; ++i) {
      const float a = (start + 90.0f * static_cast<float>(i) / static_cast<float>(segments)) * kPi / 180;
      out.push_back({centres[corner].x + rx * std::cos(a), centres[corner].y + ry * std::sin(a)});
    }
  }
  return out;
}

std::vector<Vec2> roundedOutline(const PixelRect& r, float radius, int segments) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  std::vector<Vec2> out = roundedOutline(r.w, r.h, radius, radius, segments);
  for (Vec2& p : out) p = {p.x + r.x + r.w / 2, p.y + r.y + r.h / 2};
  return out;
}

// Positive degrees turn counter-clockwise as seen on screen (the canvas has y up); in screen terms
// (y down, turning clockwise) that is minus the angle.
float screenTurn(float degrees) { return -degrees * kPi / 180; }

Vec2 turned(Vec2 centre, float x, float y, float cosine, float sine) {
  return {centre.x + x * cosine - y * sine, centre.y + x * sine + y * cosine};
}

SDL_Vertex vertex(Vec2 p, SDL_Color c, float u = ShapeTextures::kInkU, float v = ShapeTextures::kInkV) {
  return SDL_Vertex{{p.x, p.y}, c, {u, v}};
}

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

// The window rectangle holding a w x h box centred at `centre` turned by `turn`, grown by `margin`
// on every side first.
PixelRect turnedBounds(Vec2 centre, float w, float h, float turn, float margin) {
  const float hx = w / 2 + margin, hy = h / 2 + margin;
  const float c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
  const float ex = hx * c + hy * s, ey = hx * s + hy * c;
  return {centre.x - ex, centre.y - ey, 2 * ex, 2 * ey};
}

PixelRect pointBounds(std::initializer_list<Vec2> points, float margin) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vec2& p : points) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
}

Vec2 centreOf(const PixelRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
}  // namespace

// A shape as slices of a disc: w x h centred at `centre` and turned by `turn` (radians, clockwise
// on screen), corners rx by ry; top-to-bottom colours; an outline ringWidth wide with the middle
// left out, or filled when ringWidth is 0.
struct SdlPainter::Slices {
  Vec2 centre;
  float w, h, rx, ry, turn;
  Color top, bottom;
  float ringWidth = 0;
};

SdlPainter::SdlPainter(SDL_Renderer* renderer, SdlText& text, ShapeTextures& shapes)
    : renderer_(renderer), text_(text), shapes_(shapes) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && std::string(info.name) == "software";
}

void SdlPainter::drawSlices(const Slices& s) {
  if (software_) {
    if (s.top == s.bottom && blitSlices(s)) return;
    return fillOutline(s);
  }
  const float radius = std::max(s.rx, s.ry);
  const ShapeTextures::Disc d = s.ringWidth > 0 ? shapes_.ring(radius, s.ringWidth) : shapes_.disc(radius);
  if (!d.texture) return;
  // From each corner's centre the disc reaches half its texels, d.radius of them to the edge.
  const float half = static_cast<float>(d.size) / 2;
  const float reachX = s.rx / static_cast<float>(d.radius) * half;
  const float reachY = s.ry / static_cast<float>(d.radius) * half;
  const float xs[4] = {-s.w / 2 + s.rx - reachX, -s.w / 2 + s.rx, s.w / 2 - s.rx, s.w / 2 - s.rx + reachX};
  const float ys[4] = {-s.h / 2 + s.ry - reachY, -s.h / 2 + s.ry, s.h / 2 - s.ry, s.h / 2 - s.ry + reachY};
  const float uv[4] = {0, 0.5f, 0.5f, 1};
  const float cosine = std::cos(s.turn), sine = std::sin(s.turn);
  SDL_Vertex vertices[16];
  for (int j = 0; j < 4; ++j) {
    const SDL_Color c = toSdl(lerp(s.top, s.bottom, std::clamp((ys[j] + s.h / 2) / s.h, 0.0f, 1.0f)));
    for (int i = 0; i < 4; ++i)
      vertices[j * 4 + i] = vertex(turned(s.centre, xs[i], ys[j], cosine, sine), c, uv[i], uv[j]);
  }
  int indices[54];
  int n = 0;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // A circle's or a pill's middle column or row has no width: nothing to send.
      if ((s.ringWidth > 0 && i == 1 && j == 1) || xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      const int a = j * 4 + i, b = a + 1, c = a + 5, e = a + 4;
      for (int k : {a, b, c, a, c, e}) indices[n++] = k;
    }
  SDL_RenderGeometry(renderer_, d.texture, vertices, 16, indices, n);
}

// The software renderer samples a turned texture a little off; a turned or stretched shape is a
// polygon with a feathered rim there instead, as exact as before shapes came from textures.
void SdlPainter::fillOutline(const Slices& s) {
  if (s.ringWidth > 0)
    return strokeWithTriangles({s.centre.x - s.w / 2, s.centre.y - s.h / 2, s.w, s.h}, s.rx, s.ringWidth, s.top);
  // Short enough sides that a big circle looks round (a quarter of a circle gets one every 2 pixels
  // of radius, up to 48).
  const int segments = std::clamp(static_cast<int>(std::max(s.rx, s.ry) / 2) + 2, 2, 48);
  std::vector<Vec2> points = roundedOutline(s.w, s.h, s.rx, s.ry, segments);
  std::vector<Color> colors;
  colors.reserve(points.size());
  const float cosine = std::cos(s.turn), sine = std::sin(s.turn);
  for (Vec2& p : points) {
    colors.push_back(lerp(s.top, s.bottom, std::clamp((p.y + s.h / 2) / s.h, 0.0f, 1.0f)));
    p = turned(s.centre, p.x, p.y, cosine, sine);
  }
  fillConvex(points, colors);
}

bool SdlPainter::blitSlices(const Slices& s) {
  // Upright (or turned a quarter) and with round corners only, in whole pixels so that neighbouring
  // slices meet exactly, and with the corners cut from a disc of their own size: every blit is one to one or a single
  // texel stretched, so a blit clipped to a part of the window draws the same pixels there.
  const float quarters = s.turn / (kPi / 2), whole = std::round(quarters);
  if (std::abs(quarters - whole) > 1e-4f || std::abs(s.rx - s.ry) > 0.5f) return false;
  const bool across = static_cast<int>(whole) % 2 != 0;
  const float w = across ? s.h : s.w, h = across ? s.w : s.h, rx = s.rx;
  const int x0 = static_cast<int>(std::lround(s.centre.x - w / 2)), x1 = x0 + static_cast<int>(std::lround(w));
  const int y0 = static_cast<int>(std::lround(s.centre.y - h / 2)), y1 = y0 + static_cast<int>(std::lround(h));
  if (x1 <= x0 || y1 <= y0) return true;
  const int r = std::min({static_cast<int>(std::lround(rx)), (x1 - x0) / 2, (y1 - y0) / 2});
  if (r < 1 || r > ShapeTextures::kMaxRadius || std::abs(static_cast<float>(r) - rx) > 1) return false;
  const ShapeTextures::Disc d =
      s.ringWidth > 0 ? shapes_.ring(static_cast<float>(r), s.ringWidth) : shapes_.disc(static_cast<float>(r));
  if (!d.texture || d.radius != r) return false;
  // The destination's columns and rows, and the disc's: its left half, its middle column (stretched),
  // its right half.
  const int half = d.size / 2;
  const int dx[4] = {x0 + r - half, x0 + r, x1 - r, x1 - r + half};
  const int dy[4] = {y0 + r - half, y0 + r, y1 - r, y1 - r + half};
  const int from[3] = {0, half, half}, span[3] = {half, 1, half};
  const SDL_Color c = toSdl(s.top);
  SDL_SetTextureColorMod(d.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(d.texture, c.a);
  // Each slice is cut to the clip here: SDL cuts a stretched blit by rounding and may drop its edge
  // row, whereas a slice cut by hand keeps one texel per pixel (or the one texel it stretches).
  SDL_Rect clip{0, 0, 0, 0};
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (s.ringWidth > 0 && i == 1 && j == 1) continue;
      const SDL_Rect whole{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
      SDL_Rect dst = whole;
      if (clipped && !SDL_IntersectRect(&whole, &clip, &dst)) continue;
      if (dst.w <= 0 || dst.h <= 0) continue;
      const SDL_Rect src{from[i] + (span[i] == 1 ? 0 : dst.x - whole.x), from[j] + (span[j] == 1 ? 0 : dst.y - whole.y),
                         span[i] == 1 ? 1 : dst.w, span[j] == 1 ? 1 : dst.h};
      SDL_RenderCopy(renderer_, d.texture, &src, &dst);
    }
  SDL_SetTextureColorMod(d.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(d.texture, 255);
  return true;
}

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
  SDL_RenderGeometry(renderer_, ink(), vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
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

void SdlPainter::fillSquareRect(const PixelRect& rect, Color top, Color bottom, float rotationDegrees) {
  if (software_ && rotationDegrees == 0) {
    const float x = std::round(rect.x), y = std::round(rect.y);
    fillBand(x, y, std::round(rect.x + rect.w) - x, std::round(rect.y + rect.h) - y, top, bottom, 0, 1);
    return;
  }
  const float turn = screenTurn(rotationDegrees), cosine = std::cos(turn), sine = std::sin(turn);
  const Vec2 c = centreOf(rect);
  const float hw = rect.w / 2, hh = rect.h / 2;
  fillConvex({turned(c, -hw, -hh, cosine, sine), turned(c, hw, -hh, cosine, sine), turned(c, hw, hh, cosine, sine),
              turned(c, -hw, hh, cosine, sine)},
             {top, top, bottom, bottom});
}

void SdlPainter::fillRoundedRect(const PixelRect& rect, float radius, Color top, Color bottom, float rotationDegrees) {
  if (rect.w <= 0 || rect.h <= 0) return;
  radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
  if (radius < 0.5f) return fillSquareRect(rect, top, bottom, rotationDegrees);
  drawSlices({centreOf(rect), rect.w, rect.h, radius, radius, screenTurn(rotationDegrees), top, bottom});
}

void SdlPainter::fillEllipse(const PixelRect& rect, Color color) {
  if (rect.w <= 0 || rect.h <= 0) return;
  drawSlices({centreOf(rect), rect.w, rect.h, rect.w / 2, rect.h / 2, 0, color, color});
}

void SdlPainter::strokeRoundedRect(const PixelRect& rect, float radius, float width, Color color) {
  if (rect.w <= 0 || rect.h <= 0 || width <= 0) return;
  width = std::min(width, std::min(rect.w, rect.h) / 2);
  radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
  // A ring's slices hold the outline only where it lies within the corners' reach.
  if (radius < 0.5f || width > radius) return strokeWithTriangles(rect, radius, width, color);
  drawSlices({centreOf(rect), rect.w, rect.h, radius, radius, 0, color, color, width});
}

void SdlPainter::strokeWithTriangles(const PixelRect& rect, float radius, float width, Color color) {
  const int segments = cornerSegments(radius);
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
  SDL_RenderGeometry(renderer_, ink(), vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SdlPainter::drawLine(Vec2 from, Vec2 to, float width, Color color) {
  const float dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
  const float r = std::max(width, 1.0f) / 2;
  // A pill from cap to cap along the line.
  drawSlices({{(from.x + to.x) / 2, (from.y + to.y) / 2},
              len + 2 * r,
              2 * r,
              r,
              r,
              len < 0.01f ? 0 : std::atan2(dy, dx),
              color,
              color});
}

void SdlPainter::fillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) { fillConvex({a, b, c}, {color, color, color}); }

SDL_Texture* SdlPainter::ink() { return software_ ? nullptr : shapes_.ink(); }

void SdlPainter::fillOpaque(const SDL_Rect& rect, Color color) {
  const SDL_Color c = toSdl(color.withAlpha(1));
  if (software_) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  const float x0 = static_cast<float>(rect.x), y0 = static_cast<float>(rect.y);
  const float x1 = x0 + static_cast<float>(rect.w), y1 = y0 + static_cast<float>(rect.h);
  const SDL_Vertex vertices[4] = {vertex({x0, y0}, c), vertex({x1, y0}, c), vertex({x1, y1}, c), vertex({x0, y1}, c)};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, ink(), vertices, 4, indices, 6);
}

void SdlPainter::drawText(const std::string& text, const PixelRect& box, float sizePixels, Color color, TextAlign align,
                          bool bold) {
  text_.draw(text, box, sizePixels, color, align, bold);
}

float SdlPainter::textWidth(const std::string& text, float sizePixels, bool bold) {
  return text_.width(text, sizePixels, bold);
}

void SdlPainter::draw(const PaintCommand& c) {
  using Kind = PaintCommand::Kind;
  switch (c.kind) {
    case Kind::RoundedRect:
      return fillRoundedRect(c.rect, c.size, c.color, c.bottom, c.rotation);
    case Kind::Ellipse:
      return fillEllipse(c.rect, c.color);
    case Kind::Stroke:
      return strokeRoundedRect(c.rect, c.size, c.width, c.color);
    case Kind::Line:
      return drawLine(c.a, c.b, c.size, c.color);
    case Kind::Text:
      return drawText(c.text, c.rect, c.size, c.color, c.align, c.bold);
    case Kind::Triangle:
      return fillTriangle(c.a, c.b, c.c, c.color);
  }
}

PixelRect SdlPainter::bounds(const PaintCommand& c) {
  using Kind = PaintCommand::Kind;
  // A slice reaches two texels past the edge (stretched with the texture when a shape is bigger
  // than the largest); a feathered rim half a pixel; a pixel more for rounding.
  const auto margin = [](float radius) {
    return 1.5f + 2 * std::max(1.0f, radius / static_cast<float>(ShapeTextures::kMaxRadius));
  };
  switch (c.kind) {
    case Kind::RoundedRect:
    case Kind::Ellipse:
    case Kind::Stroke:
      return turnedBounds(centreOf(c.rect), c.rect.w, c.rect.h, screenTurn(c.rotation),
                          margin(std::max(c.rect.w, c.rect.h) / 2));
    case Kind::Line: {
      const float r = std::max(c.size, 1.0f) / 2;
      return pointBounds({c.a, c.b}, r + margin(r));
    }
    case Kind::Text: {
      const PixelRect at = text_.drawnRect(c.text, c.rect, c.size, c.color, c.align, c.bold);
      return {at.x - 1, at.y - 1, at.w + 2, at.h + 2};
    }
    case Kind::Triangle:
      return pointBounds({c.a, c.b, c.c}, 1.5f);
  }
  return {};
}

}  // namespace ww
