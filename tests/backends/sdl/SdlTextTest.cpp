/*
 * Draws labels with SdlText on a software renderer over a surface in memory, and judges it by its
 * counters of textures, bytes and open fonts or by the surface's own pixels. One texture is kept
 * for each combination of text, size, colour and weight, with opacity left out, and one font for
 * each weight. The tests follow that cache from first use through reuse, its limits and the
 * freeing of what a mark shows to be unused; the last one checks wrapping.
 */
#ifdef WORDWHEEL_HAVE_SDL
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/FontLocator.h"
#include "backends/sdl/SdlText.h"

namespace ww::test {
namespace {

class SdlTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(renderer_);
    const FontFiles fonts = FontLocator::find();
    text_ = std::make_unique<SdlText>(renderer_, fonts.bold, fonts.regular);
    ASSERT_TRUE(text_->ok()) << text_->error();
  }
  // The textures belong to the renderer and the renderer draws into the surface, so they go in
  // that order.
  void TearDown() override {
    text_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  void draw(const std::string& s, float size = 28, Color color = Color::white(), bool bold = true) {
    text_->draw(s, {20, 20, 500, 60}, size, color, TextAlign::Center, bold);
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlText> text_;
};

TEST_F(SdlTextTest, ALabelIsRenderedOnceWhileItStaysTheSame) {
  for (int frame = 0; frame < 100; ++frame) draw("LEVEL 171");
  EXPECT_EQ(text_->cachedTextures(), 1u);
  const size_t fonts = text_->openFonts();
  for (int frame = 0; frame < 100; ++frame) draw("LEVEL 171", 28, Color{1, 1, 1, 0.4f});
  EXPECT_EQ(text_->cachedTextures(), 1u) << "a fading label keeps its texture";
  EXPECT_EQ(text_->openFonts(), fonts);
}

TEST_F(SdlTextTest, ANewTextSizeColourOrWeightIsRenderedAgainAndEachWeightHasOneFont) {
  draw("Play");
  const size_t fonts = text_->openFonts();
  struct Case {
    const char* what;
    std::string text;
    float size;
    Color color;
    bool bold;
    // How many fonts the case opens beyond those open before it; only the first use of the regular
    // weight adds one.
    size_t newFonts;
  };
  const Case cases[] = {
      {"another text", "Shop", 28, Color::white(), true, 0},
      {"another size", "Play", 40, Color::white(), true, 0},
      {"another colour", "Play", 28, Color{1, 0.8f, 0.2f, 1}, true, 0},
      {"the regular weight", "Play", 28, Color::white(), false, 1},
  };
  size_t textures = text_->cachedTextures(), openFonts = fonts;
  for (const Case& c : cases) {
    draw(c.text, c.size, c.color, c.bold);
    EXPECT_EQ(text_->cachedTextures(), textures + 1) << c.what;
    EXPECT_EQ(text_->openFonts(), openFonts + c.newFonts) << c.what;
    textures = text_->cachedTextures();
    openFonts = text_->openFonts();
  }
  // A repeat of the second case: its texture must still be there after the two that followed.
  draw("Play", 40);
  EXPECT_EQ(text_->cachedTextures(), textures) << "each is kept";
}

TEST_F(SdlTextTest, FontsAndTexturesStayWithinTheirBounds) {
  for (int size = 10; size < 60; ++size) {
    draw("Grow", static_cast<float>(size));
    draw("Grow", static_cast<float>(size), Color::white(), false);
  }
  EXPECT_EQ(text_->openFonts(), 2u) << "one face per weight, whatever the sizes";
  // Each label is different, so this asks for 100 textures more than may be kept and some have to
  // go.
  for (int i = 0; i < static_cast<int>(SdlText::kMaxTextures) + 100; ++i) draw("label " + std::to_string(i), 20);
  EXPECT_LE(text_->cachedTextures(), SdlText::kMaxTextures);
  EXPECT_LE(text_->cachedBytes(), SdlText::kMaxTextureBytes);
}

// A face moved from size to size draws a label exactly as a face opened at its size: the same pixels
// whichever sizes came before.
TEST_F(SdlTextTest, TextIsTheSamePixelsWhateverSizesTheFaceWasSetToBefore) {
  const auto drawnPixels = [&](SdlText& text) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    text.draw("Wordwheel 171", {20, 200, 500, 80}, 33, Color{1, 0.9f, 0.3f, 1}, TextAlign::Center, true);
    text.draw("a quiet line of regular text", {20, 400, 500, 40}, 19, Color::white(), TextAlign::Left, false);
    // SDL may hold drawing back in a batch, so it is flushed before the surface's memory is read
    // directly.
    SDL_RenderFlush(renderer_);
    const auto* bytes = static_cast<const uint8_t*>(surface_->pixels);
    return std::vector<uint8_t>(bytes, bytes + static_cast<size_t>(surface_->pitch) * surface_->h);
  };
  const FontFiles fonts = FontLocator::find();
  // Local to the test, so it is gone before TearDown() destroys the renderer it shares with text_.
  SdlText fresh(renderer_, fonts.bold, fonts.regular);
  const std::vector<uint8_t> expected = drawnPixels(fresh);
  SDL_RenderClear(renderer_);
  // expected is a copy, so the blanked surface can be compared with it; two blank pictures would
  // otherwise match below and prove nothing.
  const auto* cleared = static_cast<const uint8_t*>(surface_->pixels);
  ASSERT_FALSE(std::equal(expected.begin(), expected.end(), cleared)) << "the labels drew something";
  for (float size : {12.0f, 64.0f, 33.4f, 8.0f})
    for (bool bold : {true, false}) draw("Other " + std::to_string(size), size, Color::white(), bold);
  // Both faces were last set to size 8, and with no textures left the labels must be rendered anew
  // from them.
  text_->dropTextures();
  EXPECT_TRUE(drawnPixels(*text_) == expected);
}

TEST_F(SdlTextTest, WhatIsNotDrawnSinceAMarkIsFreedAndTheRestKept) {
  draw("Menu title", 48);
  draw("Play");
  const uint64_t mark = text_->useMark();
  // Comes from the cache, yet counts as a use after the mark, which is what saves it.
  draw("Play");
  draw("Level 171");
  EXPECT_EQ(text_->cachedTextures(), 3u);
  const size_t before = text_->cachedBytes();
  text_->dropUnusedSince(mark);
  EXPECT_EQ(text_->cachedTextures(), 2u) << "the title not drawn since went";
  EXPECT_LT(text_->cachedBytes(), before);
  draw("Play");
  EXPECT_EQ(text_->cachedTextures(), 2u) << "Play was kept, not rendered again";
}

TEST_F(SdlTextTest, TextTooLongForItsBoxWrapsInsideIt) {
  const PixelRect box{100, 300, 200, 100};
  const PixelRect one = text_->drawnRect("Short", box, 24, Color::white(), TextAlign::Center, true);
  const PixelRect wrapped = text_->drawnRect("A sentence far too long for one line of this box", box, 24,
                                             Color::white(), TextAlign::Center, true);
  EXPECT_LE(wrapped.w, box.w);
  // one is a single line at the same size in the same box, the yardstick for the wrapped height.
  EXPECT_GT(wrapped.h, 2 * one.h);
  EXPECT_NEAR(one.x + one.w / 2, box.x + box.w / 2, 1) << "centred";
}

}  // namespace
}  // namespace ww::test
#endif
