/*
 * Runs each test once per renderer through one fixture. A test passes a lambda to draw(), which
 * blanks the target and hands over the kit's SdlPainter; red() then copies the whole target once
 * and answers from that copy until the next clear(). Coverage is judged against distance functions
 * that describe the same shape by formula, with no painter code involved. Another test checks
 * colours along a gradient, and the last replays recorded commands one at a time against the
 * painter's own bounds for them.
 */
#ifdef WORDWHEEL_HAVE_SDL
// Shapes cut from textures cover what the shape covers: drawn half-transparent white on black, on
// the software renderer and on a GPU, every pixel well inside shows the colour once (no slice
// missing or drawn twice), every pixel well outside is untouched, and the whole covers the shape's
// area.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/FrameKit.h"
#include "backends/sdl/SdlPainter.h"
#include "support/XvfbDisplay.h"

namespace ww::test {
namespace {

constexpr float kPi = 3.14159265358979f;
// Half-transparent so mistakes show: a pixel painted once over black reads about 128, one painted
// twice about 191, and a gap 0.
constexpr Color kInk{1, 1, 1, 0.5f};

// The painter on SDL's software renderer drawing into a surface (as the screenshots do), or on the
// window's GPU renderer (Mesa's on Xvfb here) drawing into a window of the test's own.
class PainterTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (GetParam() == "software") {
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
      renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
      display_ = std::make_unique<XvfbDisplay>();
      if (!display_->ok()) GTEST_SKIP() << display_->why();
      ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
      window_ = SDL_CreateWindow("painter", 0, 0, kSize, kSize, SDL_WINDOW_HIDDEN);
      ASSERT_TRUE(window_) << SDL_GetError();
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
      SDL_RendererInfo info;
      if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || std::string(info.name) == "software")
        GTEST_SKIP() << "no GPU renderer here";
    }
    ASSERT_TRUE(renderer_) << SDL_GetError();
    kit_ = std::make_unique<FrameKit>(renderer_);
  }
  // Runs after a skip or failure in SetUp() too, so the handles may still be null. The kit goes
  // before the renderer it draws with, and the renderer before its window or surface.
  void TearDown() override {
    kit_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (display_ && display_->ok()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  void clear() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    pixels_.clear();
  }
  int red(int x, int y) {
    if (pixels_.empty()) {
      pixels_.resize(static_cast<size_t>(kSize) * kSize * 4);
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(), kSize * 4);
    }
    // RGBA32 has red as its first byte in memory on every platform; with kSize 500, pixel (3, 2)
    // starts at byte (2 * 500 + 3) * 4 = 4012.
    return pixels_[static_cast<size_t>(y * kSize + x) * 4];
  }
  void draw(const std::function<void(SdlPainter&)>& shapes) {
    clear();
    shapes(*kit_->painter);
  }

  static constexpr int kSize = 500;
  std::unique_ptr<XvfbDisplay> display_;
  SDL_Surface* surface_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameKit> kit_;
  std::vector<uint8_t> pixels_;
};

// Signed distance from p to the shape's edge, negative inside.
using Distance = std::function<float(float x, float y)>;

// Measures from the core left when r is taken off each side. For a 300 by 140 box with r 24 the
// centre gives qx -126 and qy -46, so -46 - 24 = -70, half the height; with w = h = 2r the core is
// a point and the shape a circle.
Distance roundedBox(float cx, float cy, float w, float h, float r, float degrees = 0) {
  return [=](float x, float y) {
    const float a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    // Into the box's own frame (turned counter-clockwise on screen by `degrees`).
    const float dx = (x - cx) * c - (y - cy) * s, dy = (x - cx) * s + (y - cy) * c;
    const float qx = std::abs(dx) - (w / 2 - r), qy = std::abs(dy) - (h / 2 - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
  };
}

// Measures to the nearest point of the segment; clamping t to the ends makes the round caps. From
// (80, 250) to (420, 250) with r 8, the point (430, 250) has t = 1 and lies 10 - 8 = 2 outside.
// The ends must differ, or the division is by zero.
Distance capsule(Vec2 a, Vec2 b, float r) {
  return [=](float x, float y) {
    const float vx = b.x - a.x, vy = b.y - a.y;
    const float t = std::clamp(((x - a.x) * vx + (y - a.y) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    return std::hypot(x - a.x - t * vx, y - a.y - t * vy) - r;
  };
}

// r is the outer radius and the band lies inside it: with r 100 and width 10, 95 from the centre
// gives -5 and both 90 and 100 give 0.
Distance ring(float cx, float cy, float r, float width) {
  return [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - (r - width / 2)) - width / 2; };
}

Distance ellipse(float cx, float cy, float rx, float ry) {
  // Close enough to a distance near the edge for these proportions.
  return [=](float x, float y) {
    // k is 1 on the edge. The result is exact along the shorter axis and too small along the
    // longer: with radii 150 and 60, a point 3 beyond the long end has k 1.02 and gives 1.2.
    const float k = std::hypot((x - cx) / rx, (y - cy) / ry);
    return (k - 1) * std::min(rx, ry);
  };
}

TEST_P(PainterTest, EveryShapeCoversItsAreaOnceWithASoftEdge) {
  struct Case {
    const char* what;
    std::function<void(SdlPainter&)> draw;
    Distance distance;
  };
  const Case cases[] = {
      {"a circle",
       [](SdlPainter& p) {
         p.fillEllipse({150, 150, 200, 200}, kInk);
       },
       roundedBox(250, 250, 200, 200, 100)},
      {"a circle off the pixel grid",
       [](SdlPainter& p) {
         p.fillEllipse({160.4f, 170.7f, 61.3f, 61.3f}, kInk);
       },
       roundedBox(191.05f, 201.35f, 61.3f, 61.3f, 30.65f)},
      {"a rounded rectangle",
       [](SdlPainter& p) {
         p.fillRoundedRect({100, 150, 300, 140}, 24, kInk, kInk);
       },
       roundedBox(250, 220, 300, 140, 24)},
      {"a pill",
       [](SdlPainter& p) {
         p.fillRoundedRect({60, 200, 380, 90}, 45, kInk, kInk);
       },
       roundedBox(250, 245, 380, 90, 45)},
      {"a turned rounded rectangle",
       [](SdlPainter& p) {
         p.fillRoundedRect({120, 180, 260, 140}, 30, kInk, kInk, 30);
       },
       roundedBox(250, 250, 260, 140, 30, 30)},
      {"a round-capped line",
       [](SdlPainter& p) {
         p.drawLine({90, 120}, {400, 380}, 18, kInk);
       },
       capsule({90, 120}, {400, 380}, 9)},
      {"a level line",
       [](SdlPainter& p) {
         p.drawLine({80, 250}, {420, 250}, 16, kInk);
       },
       capsule({80, 250}, {420, 250}, 8)},
      {"an outline",
       [](SdlPainter& p) {
         p.strokeRoundedRect({150, 150, 200, 200}, 100, 10, kInk);
       },
       ring(250, 250, 100, 10)},
      {"an ellipse",
       [](SdlPainter& p) {
         p.fillEllipse({100, 190, 300, 120}, kInk);
       },
       ellipse(250, 250, 150, 60)},
      {"a circle bigger than the largest disc",
       [](SdlPainter& p) {
         p.fillEllipse({5, 5, 490, 490}, kInk);
       },
       roundedBox(250, 250, 490, 490, 245)},
  };
  for (const Case& c : cases) {
    draw(c.draw);
    // Both sums are in pixels: a full pixel adds about 1 to covered, and the ideal shape adds 1
    // from half a pixel inside the edge, 0.5 on it and 0 from half a pixel outside. They judge the
    // soft edge, which the per-pixel checks leave out.
    double covered = 0, area = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const float d = c.distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        const int v = red(x, y);
        covered += v / 127.5;
        area += std::clamp(0.5f - d, 0.0f, 1.0f);
        // The edge ramps over a pixel, a little further where a polygon's rim meets a pixel
        // corner; a polygon's interpolated alpha may round two levels off.
        if (d < -2) {
          ASSERT_NEAR(v, 128, 2) << c.what << ": inside at " << x << "," << y;
        } else if (d > 2) {
          ASSERT_EQ(v, 0) << c.what << ": outside at " << x << "," << y << " (" << d << " out)";
        }
      }
    EXPECT_NEAR(covered, area, area * 0.02) << c.what;
  }
}

TEST_P(PainterTest, AGradientRunsFromTopToBottomColour) {
  for (float degrees : {0.0f, 90.0f}) {
    draw([&](SdlPainter& p) {
      p.fillRoundedRect({100, 100, 300, 300}, 40, Color{1, 0, 0, 1}, Color{0, 0, 0, 1}, degrees);
    });
    for (int y : {102, 160, 250, 340, 397}) {
      // The box is square and centred on (250, 250), so one formula serves both directions: at
      // 250, t is 150.5 / 300 and the expected red about 127.
      const float t = (static_cast<float>(y) + 0.5f - 100) / 300;
      // Turned a quarter counter-clockwise, the top is at the left.
      const int at = degrees == 0 ? red(250, y) : red(y, 250);
      EXPECT_NEAR(at, 255 * (1 - t), 3) << degrees << " degrees, " << y;
    }
  }
}

TEST_P(PainterTest, BoundsHoldEveryPixelACommandTouches) {
  RecordedFrame frame;
  frame.fillRoundedRect({100.3f, 120.6f, 200, 80}, 30, kInk, kInk, 17);
  frame.drawLine({40, 60}, {300, 420}, 22, kInk);
  frame.strokeRoundedRect({50, 300, 120, 120}, 60, 8, kInk);
  frame.fillEllipse({300, 300, 150, 90}, kInk);
  frame.fillTriangle({400, 20}, {480, 60}, {420, 140}, kInk);
  frame.drawText("Wordwheel", {20, 440, 300, 50}, 40, kInk, TextAlign::Center, true);
  for (const PaintCommand& command : frame.commands()) {
    // Each command is drawn alone on a blank target, so every pixel touched is its own. Bounds
    // that are too large pass; only too small ones fail.
    draw([&](SdlPainter& p) { p.draw(command); });
    const PixelRect b = kit_->painter->bounds(command);
    int touched = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (red(x, y) != 0) {
          ++touched;
          ASSERT_TRUE(b.contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}))
              << "command " << static_cast<int>(command.kind) << " drew at " << x << "," << y << " outside its bounds";
        }
    EXPECT_GT(touched, 50) << "command " << static_cast<int>(command.kind) << " drew something";
  }
}

// Any value but "software" takes the GPU branch in SetUp(); the values also end the test names, so
// they must be letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Renderers, PainterTest, ::testing::Values("software", "gpu"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace ww::test
#endif
