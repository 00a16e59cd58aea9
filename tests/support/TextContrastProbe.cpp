/*
 * Draws a world into an off-screen surface with the SDL painter and finds, for its texts, the
 * lowest contrast between the text colour and the pixels behind it. Impl sits between SceneDrawer
 * and SdlPainter: it passes the calls on, notes the area that shapes cover, and compares the
 * surface before and after a text to find its glyph pixels. The verdict waits for finish(),
 * because later drawing can hide earlier glyphs. The lists of texts and covers last for one
 * measure() call.
 */
#ifdef WORDWHEEL_HAVE_SDL
#include "support/TextContrastProbe.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "backends/sdl/FontLocator.h"
#include "backends/sdl/SdlPainter.h"
#include "backends/sdl/SdlText.h"
#include "backends/sdl/ShapeTextures.h"
#include "platform/SceneDrawer.h"
#include "platform/World.h"

namespace ww::test {

namespace {
// Undoes the sRGB curve for a channel from 0 to 1: 0.5 becomes about 0.214.
double linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
// The weights add up to 1, so black gives 0 and white gives 1. Alpha is ignored, so blend with
// over() first.
double luminance(Color c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }

// Treats `below` as opaque: black at alpha 0.25 over white gives 0.75 in each channel.
Color over(Color top, Color below) {
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}

Color fromPixel(uint32_t rgba) {
  // The surface's RGBA32 format fixes the order of the bytes in memory, so reading bytes works on
  // either endianness where shifting the integer would not.
  const uint8_t* c = reinterpret_cast<const uint8_t*>(&rgba);
  return Color::rgb(c[0], c[1], c[2]);
}

struct Region {
  int x0, y0, x1, y1;  // half-open
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The area a shape drawn after a text may paint over, in window pixels: exact for upright rounded
// rectangles and ellipses and for outlines (their band), the bounding box of the rest.
struct Cover {
  enum class Kind { Box, RoundedRect, Ellipse, Band } kind;
  PixelRect rect;
  float radius = 0;  // corner radius, or the band's width
  bool contains(float x, float y) const {
    // A rectangle without width or height always returns here, which keeps the ellipse case from
    // dividing by zero.
    if (x < rect.x || y < rect.y || x >= rect.x + rect.w || y >= rect.y + rect.h) return false;
    switch (kind) {
      case Kind::Box:
        return true;
      case Kind::Ellipse: {
        // Scaled by the half axes, the ellipse becomes a unit circle.
        const float dx = (x - rect.x - rect.w / 2) / (rect.w / 2), dy = (y - rect.y - rect.h / 2) / (rect.h / 2);
        return dx * dx + dy * dy <= 1;
      }
      case Kind::RoundedRect:
        return insideRounded(rect, radius, x, y);
      case Kind::Band: {
        // The band is whatever lies in the outer rectangle but not in this inner one. When the
        // band is so wide that no inner area is left, the whole rectangle counts.
        const PixelRect inner{rect.x + radius, rect.y + radius, rect.w - 2 * radius, rect.h - 2 * radius};
        return inner.w <= 0 || inner.h <= 0 || !insideRounded(inner, 0, x, y);
      }
    }
    return true;
  }
  static bool insideRounded(const PixelRect& r, float radius, float x, float y) {
    if (x < r.x || y < r.y || x >= r.x + r.w || y >= r.y + r.h) return false;
    // Capping the radius at half the shorter side keeps the lower bounds of the clamps below from
    // passing the upper ones.
    radius = std::min({radius, r.w / 2, r.h / 2});
    // (cx, cy) is the nearest point of the rectangle shrunk by the radius. In a 20 by 10 rectangle
    // at the origin with radius 4, (1, 1) is measured from (4, 4): 18 is over 16, so it is
    // outside, while (2, 2) gives 8 and is inside.
    const float cx = std::clamp(x, r.x + radius, r.x + r.w - radius);
    const float cy = std::clamp(y, r.y + radius, r.y + r.h - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  }
};

// A line from (10, 10) to (30, 10) with pad 4 gives a box at (6, 6), 28 wide and 8 high.
PixelRect boundsOf(std::initializer_list<Vec2> points, float pad) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Vec2& p : points) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
}

// One text as drawn: where its glyphs went and what they covered.
struct Recorded {
  MeasuredText text;
  std::vector<int> positions;    // pixel index in the surface
  std::vector<uint32_t> before;  // the backdrop at each
  std::vector<uint32_t> after;   // the glyph pixel as drawn
  // Doubles as the index in covers of the first shape drawn after this text.
  size_t coversBefore = 0;       // the shapes drawn before it
};
}  // namespace

// Runs from 1 for equal luminance to 21 for black on white (1.05 / 0.05), whichever colour comes
// first.
double contrastRatio(Color a, Color b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct TextContrastProbe::Impl : Painter {
  Impl(int w, int h) : width(w), height(h) {}
  ~Impl() override {
    // Torn down in reverse order of creation: the painter was built on text and shapes, those on
    // the renderer, and the renderer draws into the surface. The null checks cover an open() that
    // stopped halfway.
    painter.reset();
    shapes.reset();
    text.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }

  bool open(std::string& error) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return fail(error, "cannot create a surface: ");
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) return fail(error, "cannot create the software renderer: ");
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const FontFiles fonts = FontLocator::find();
    if (fonts.bold.empty()) {
      error = "the bold font was not found";
      return false;
    }
    text = std::make_unique<SdlText>(renderer, fonts.bold, fonts.regular);
    if (!text->ok()) {
      error = text->error();
      return false;
    }
    shapes = std::make_unique<ShapeTextures>(renderer);
    painter = std::make_unique<SdlPainter>(renderer, *text, *shapes);
    return true;
  }
  static bool fail(std::string& error, const char* what) {
    error = std::string(what) + SDL_GetError();
    return false;
  }

  const uint32_t* pixels() {
    // SDL may queue draw commands, so the surface is only up to date after a flush.
    SDL_RenderFlush(renderer);
    return static_cast<const uint32_t*>(surface->pixels);
  }
  // The pitch is in bytes and may include padding, so pixel indices use this and not the width.
  int stride() const { return surface->pitch / 4; }

  // Where a text may put its glyphs: its box, widened by a line on each side (wrapped lines can
  // run past a short box).
  Region regionAround(const PixelRect& box, float size) const {
    // A box at y 100, 10 high, with text size 24 is searched from y 76 to 134.
    const float pad = std::max(size, box.h);
    Region r{static_cast<int>(std::floor(box.x - size)), static_cast<int>(std::floor(box.y - pad)),
             static_cast<int>(std::ceil(box.x + box.w + size)), static_cast<int>(std::ceil(box.y + box.h + pad))};
    // Clipping a box that lies outside the surface leaves an empty region, which drawText checks
    // for.
    r.x0 = std::max(r.x0, 0);
    r.y0 = std::max(r.y0, 0);
    r.x1 = std::min(r.x1, width);
    r.y1 = std::min(r.y1, height);
    return r;
  }

  void fillRoundedRect(const PixelRect& r, float radius, Color top, Color bottom, float rotation) override {
    if (rotation == 0) {
      covers.push_back({Cover::Kind::RoundedRect, r, radius});
    } else {
      // Half the diagonal reaches the corners at any angle about the centre: a 30 by 40 rectangle
      // gets a 50 by 50 box.
      const float half = std::hypot(r.w, r.h) / 2;
      covers.push_back({Cover::Kind::Box, {r.x + r.w / 2 - half, r.y + r.h / 2 - half, 2 * half, 2 * half}});
    }
    painter->fillRoundedRect(r, radius, top, bottom, rotation);
  }
  void fillEllipse(const PixelRect& r, Color c) override {
    covers.push_back({Cover::Kind::Ellipse, r});
    painter->fillEllipse(r, c);
  }
  void strokeRoundedRect(const PixelRect& r, float radius, float w, Color c) override {
    // The band reaches w to both sides of the rectangle's edge: with the edge at 10 and w 2, it
    // spans 8 to 12.
    covers.push_back({Cover::Kind::Band, {r.x - w, r.y - w, r.w + 2 * w, r.h + 2 * w}, 2 * w});
    painter->strokeRoundedRect(r, radius, w, c);
  }
  void drawLine(Vec2 a, Vec2 b, float w, Color c) override {
    covers.push_back({Cover::Kind::Box, boundsOf({a, b}, w)});
    painter->drawLine(a, b, w, c);
  }
  void fillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) override {
    covers.push_back({Cover::Kind::Box, boundsOf({a, b, c}, 1)});
    painter->fillTriangle(a, b, c, color);
  }

  // Whether a shape drawn after the text (the `from`th shape on) paints over the pixel.
  bool paintedOver(size_t from, int position) const {
    // Turns the index back into a pixel centre: with a stride of 100, position 205 is (5.5, 2.5).
    const float x = static_cast<float>(position % stride()) + 0.5f, y = static_cast<float>(position / stride()) + 0.5f;
    for (size_t i = from; i < covers.size(); ++i)
      if (covers[i].contains(x, y)) return true;
    return false;
  }

  void drawText(const std::string& s, const PixelRect& box, float size, Color color, TextAlign align,
                bool bold) override {
    const Region region = regionAround(box, size);
    if (region.empty()) {
      painter->drawText(s, box, size, color, align, bold);
      return;
    }
    // A copy is needed because the text is drawn into the same memory.
    std::vector<uint32_t> before;
    before.reserve(static_cast<size_t>(region.width() * region.height()));
    const uint32_t* p = pixels();
    for (int y = region.y0; y < region.y1; ++y)
      before.insert(before.end(), p + y * stride() + region.x0, p + y * stride() + region.x1);
    painter->drawText(s, box, size, color, align, bold);
    // Asked for again because the call flushes the text just drawn.
    p = pixels();
    Recorded rec;
    rec.coversBefore = covers.size();
    rec.text.text = s;
    rec.text.box = box;
    rec.text.sizePixels = size;
    rec.text.sizeCanvas = size / scale;
    rec.text.bold = bold;
    rec.text.color = color;
    size_t i = 0;
    for (int y = region.y0; y < region.y1; ++y)
      for (int x = region.x0; x < region.x1; ++x, ++i) {
        const uint32_t now = p[y * stride() + x];
        if (now == before[i]) continue;
        rec.positions.push_back(y * stride() + x);
        rec.before.push_back(before[i]);
        rec.after.push_back(now);
      }
    recorded.push_back(std::move(rec));
  }

  std::vector<MeasuredText> finish() {
    const uint32_t* p = pixels();
    std::vector<MeasuredText> out;
    for (Recorded& rec : recorded) {
      MeasuredText m = rec.text;
      int visible = 0;
      // 21 is the highest possible ratio, and it stays when no glyph pixel is visible.
      double worst = 21;
      for (size_t k = 0; k < rec.positions.size(); ++k) {
        // Later text over it changes its pixels; a later shape may paint the very same colour.
        if (p[rec.positions[k]] != rec.after[k] || paintedOver(rec.coversBefore, rec.positions[k])) continue;
        ++visible;
        const Color backdrop = fromPixel(rec.before[k]);
        // Uses the text's own colour and not the pixel as drawn, so the blended edges of glyphs do
        // not lower the ratio.
        const double ratio = contrastRatio(over(m.color, backdrop), backdrop);
        if (ratio < worst) {
          worst = ratio;
          m.worstBackdrop = backdrop;
        }
      }
      // Of 100 glyph pixels, 49 visible make the text covered and 50 do not.
      m.glyphPixels = visible;
      // Mostly hidden under later drawing: the player does not read it.
      m.covered = visible * 2 < static_cast<int>(rec.positions.size()) || visible == 0;
      m.contrast = worst;
      out.push_back(m);
    }
    // Both lists go together, since coversBefore is an index into covers.
    recorded.clear();
    covers.clear();
    return out;
  }

  int width, height;
  float scale = 1;  // window pixels per canvas unit
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlText> text;
  std::unique_ptr<ShapeTextures> shapes;
  std::unique_ptr<SdlPainter> painter;
  std::vector<Recorded> recorded;
  std::vector<Cover> covers;
};

TextContrastProbe::TextContrastProbe(int width, int height) : impl_(std::make_unique<Impl>(width, height)) {
  // A failed open leaves impl_ null and the reason in error_; measure() then returns no texts.
  if (!impl_->open(error_)) impl_.reset();
}

// Defined here because deleting Impl needs its complete type.
TextContrastProbe::~TextContrastProbe() = default;

std::vector<MeasuredText> TextContrastProbe::measure(const World& world) {
  if (!impl_) return {};
  SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
  // Keeps a clip rectangle left by an earlier drawing from cutting into this one.
  SDL_RenderSetClipRect(impl_->renderer, nullptr);
  SDL_RenderClear(impl_->renderer);
  const Viewport viewport(impl_->width, impl_->height);
  // Set before drawing, because drawText divides by it to get sizes in canvas units.
  impl_->scale = viewport.scale();
  SceneDrawer::draw(world, *impl_, viewport);
  return impl_->finish();
}

}  // namespace ww::test
#endif
