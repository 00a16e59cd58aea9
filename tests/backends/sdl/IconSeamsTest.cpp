#ifdef WORDWHEEL_HAVE_SDL
// The game's icons, drawn by the window's painter in one colour, are solid where they are solid:
// no line of lighter pixels shows inside a shape where two of its pieces meet (the cart's basket,
// the stars of the coin and the pack's end, as they once did).
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/FrameKit.h"
#include "platform/IconPen.h"
#include "platform/Icons.h"
#include "scenes/GameIcons.h"

namespace ww::test {
namespace {

constexpr int kSize = 320;

class IconSeams : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(renderer_) << SDL_GetError();
    kit_ = std::make_unique<FrameKit>(renderer_);
    registerGameIcons(icons_);
  }
  void TearDown() override {
    kit_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  // The icon drawn white on black; the red channel of each pixel.
  std::vector<int> draw(const Icons::Drawing& icon) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    icon(IconPen({0, 0, kSize, kSize}, Color::white(), *kit_->painter));
    std::vector<uint8_t> rgba(static_cast<size_t>(kSize) * kSize * 4);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), kSize * 4);
    std::vector<int> red(static_cast<size_t>(kSize) * kSize);
    for (size_t i = 0; i < red.size(); ++i) red[i] = rgba[i * 4];
    return red;
  }

  Icons icons_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameKit> kit_;
};

// A seam: a pixel clearly lighter than the solid fill all round it, on a line through that fill (at
// most the line's own few pixels of its neighbourhood are not solid).
int seamPixels(const std::vector<int>& red) {
  const auto at = [&](int x, int y) { return red[static_cast<size_t>(y * kSize + x)]; };
  int seams = 0;
  for (int y = 2; y < kSize - 2; ++y)
    for (int x = 2; x < kSize - 2; ++x) {
      if (at(x, y) >= 225) continue;
      int solid = 0;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) solid += at(x + dx, y + dy) >= 250;
      seams += solid >= 18;
    }
  return seams;
}

TEST_F(IconSeams, NoIconShowsASeamInsideItsShapes) {
  const std::vector<std::string> names = icons_.names();
  ASSERT_GE(names.size(), 20u);
  for (const std::string& name : names) {
    const std::vector<int> red = draw(*icons_.find(name));
    int lit = 0;
    for (int v : red) lit += v >= 250;
    EXPECT_GT(lit, 500) << name << " draws something solid";
    // Where two shapes meet at a narrow angle (a bow's loop on the lid) a pixel or two is lighter;
    // a seam is a line of them, tens of pixels long at this size.
    EXPECT_LT(seamPixels(red), 4) << name;
  }
}

}  // namespace
}  // namespace ww::test
#endif
