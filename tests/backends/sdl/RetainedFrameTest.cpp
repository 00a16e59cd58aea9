#ifdef WORDWHEEL_HAVE_SDL
// Frames drawn in part over the frame before must look exactly as if drawn whole: the real scenes,
// driven through real input, drawn with SDL's software renderer on surfaces (as the screenshots are).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "backends/sdl/FrameKit.h"
#include "backends/sdl/RetainedFrame.h"
#include "platform/World.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

class Target {
 public:
  Target(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    kit_ = std::make_unique<FrameKit>(renderer_);
  }
  ~Target() {
    kit_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  bool ok() const { return kit_->ok(); }
  RetainedFrame::Drawn draw(const World& world, bool whole) {
    const RetainedFrame::Drawn drawn = kit_->frames->draw(world, world.viewport(), whole);
    SDL_RenderFlush(renderer_);
    return drawn;
  }
  const RetainedFrame& frames() const { return *kit_->frames; }
  // The first pixel (x, y) where the two differ by more than SDL's software blitters' rounding (a
  // blended span cut short by a clip rounds a level differently here and there), or (-1, -1).
  std::pair<int, int> firstDifference(const Target& other) const {
    for (int y = 0; y < surface_->h; ++y) {
      const auto* a = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
      const auto* b = static_cast<const uint8_t*>(other.surface_->pixels) + y * other.surface_->pitch;
      for (int i = 0; i < surface_->w * 4; ++i)
        if (std::abs(a[i] - b[i]) > kRounding) return {i / 4, y};
    }
    return {-1, -1};
  }
  static constexpr int kRounding = 2;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameKit> kit_;
};

// The game in a window of Width x Height, drawn on two targets of that size.
template <int Width, int Height>
class FramesAt : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kept.ok() && whole.ok());
    game.store.setInt("unlock", 171);
    game.start();
    game.world().viewport().resize(Width, Height);
  }
  // Runs frames, each drawn in part on `kept` and whole on `whole`; fails at the first frame they differ.
  void frames(int count, const char* step) {
    for (int i = 0; i < count; ++i) {
      game.frames(1);
      drawBoth(step, i);
    }
  }
  void drawBoth(const char* step, int frame) {
    kept.draw(game.world(), false);
    whole.draw(game.world(), true);
    const auto [x, y] = kept.firstDifference(whole);
    ASSERT_EQ(x, -1) << step << ", frame " << frame << ": the pixel at " << x << "," << y << " differs";
  }

  GameHarness game;
  Target kept{Width, Height}, whole{Width, Height};
};

using RetainedFrameTest = FramesAt<540, 960>;
// A phone on its side: the bars beside the canvas continue its backdrop.
using LandscapeFramesTest = FramesAt<844, 390>;

TEST_F(RetainedFrameTest, EveryFrameDrawnInPartIsTheFrameDrawnWhole) {
  kept.draw(game.world(), true);
  frames(30, "the main menu");
  game.tap("levelselection");
  frames(30, "the packs opening");
  game.tap("fish");
  frames(20, "the fish groups");
  game.tap("FishGroups/0");
  frames(20, "a group's levels");
  game.store.setInt("level", 170);
  game.loadScene("GamePlay");
  frames(60, "level 171 coming in");
  PointerDriver& pointer = game.pointer();
  pointer.pointerTo(game.object("CTextBox1"));
  pointer.press();
  frames(6, "the first letter taken");
  for (int k : {2, 3, 4}) {
    pointer.pointerTo(game.object("CTextBox" + std::to_string(k)));
    frames(6, "the trail following the pointer");
  }
  pointer.pointerAt({60, -560, 0});
  frames(4, "the trail towards a point off the letters");
  pointer.release();
  frames(40, "the word let go");
  ASSERT_TRUE(game.drag("ROAD"));
  frames(60, "a word found");
  game.tap("ShuffleButton");
  frames(40, "the wheel shuffled");
  game.tap("ShopButton");
  frames(30, "the shop over the board");
}

TEST_F(LandscapeFramesTest, EveryFrameDrawnInPartIsTheFrameDrawnWholeBarsIncluded) {
  kept.draw(game.world(), true);
  frames(30, "the main menu");
  game.tap("theme");
  frames(20, "the themes panel over the menu");
  game.tap("ThemePanel/3");
  frames(30, "another theme's backdrop");
  game.store.setInt("level", 170);
  game.loadScene("GamePlay");
  frames(60, "level 171 coming in");
  ASSERT_TRUE(game.drag("ROAD"));
  frames(60, "a word found");
  game.tap("ShopButton");
  frames(30, "the shop over the board");
}

TEST_F(RetainedFrameTest, TheMenuLeftAloneDrawsNothing) {
  kept.draw(game.world(), true);
  game.waitSeconds(1);
  kept.draw(game.world(), false);
  for (int i = 0; i < 120; ++i) {
    game.frames(1);
    ASSERT_EQ(kept.draw(game.world(), false), RetainedFrame::Drawn::Nothing) << "frame " << i;
  }
}

TEST_F(RetainedFrameTest, ADragRedrawsLittleOfTheWindow) {
  game.store.setInt("level", 170);
  game.loadScene("GamePlay");
  game.waitSeconds(2);
  kept.draw(game.world(), true);
  PointerDriver& pointer = game.pointer();
  pointer.pointerTo(game.object("CTextBox1"));
  pointer.press();
  float largest = 0;
  for (int i = 0; i < 60; ++i) {
    const GameObject& slot = game.object("CTextBox" + std::to_string(2 + i / 12));
    const PixelRect r = game.world().drawnRect(slot);
    pointer.moveTo({r.x + r.w * static_cast<float>(i % 12) / 12, r.y + r.h / 2});
    game.frames(1);
    ASSERT_NE(kept.draw(game.world(), false), RetainedFrame::Drawn::Whole);
    float area = 0;
    for (const PixelRect& change : kept.frames().lastChanges()) area += change.w * change.h;
    largest = std::max(largest, area / (540 * 960));
  }
  EXPECT_LT(largest, 0.25f) << "of the window redrawn in the worst frame";
}

TEST_F(RetainedFrameTest, AnotherWindowSizeIsDrawnWhole) {
  kept.draw(game.world(), true);
  game.frames(1);
  game.world().viewport().resize(540, 900);
  EXPECT_EQ(kept.draw(game.world(), false), RetainedFrame::Drawn::Whole);
}

}  // namespace
}  // namespace ww::test
#endif
