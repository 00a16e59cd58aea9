#ifdef WORDWHEEL_HAVE_SDL
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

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

TEST_F(SdlTextTest, ANewTextSizeColourOrWeightIsRenderedAgainAndASizeGetsItsOwnFont) {
  draw("Play");
  const size_t fonts = text_->openFonts();
  struct Case {
    const char* what;
    std::string text;
    float size;
    Color color;
    bool bold;
    size_t newFonts;
  };
  const Case cases[] = {
      {"another text", "Shop", 28, Color::white(), true, 0},
      {"another size", "Play", 40, Color::white(), true, 1},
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
  draw("Play", 40);
  EXPECT_EQ(text_->cachedTextures(), textures) << "each is kept";
}

TEST_F(SdlTextTest, FontsAndTexturesStayWithinTheirBounds) {
  for (int size = 10; size < 10 + 2 * static_cast<int>(SdlText::kMaxFonts); ++size)
    draw("Grow", static_cast<float>(size));
  EXPECT_LE(text_->openFonts(), SdlText::kMaxFonts);
  for (int i = 0; i < static_cast<int>(SdlText::kMaxTextures) + 100; ++i) draw("label " + std::to_string(i), 20);
  EXPECT_LE(text_->cachedTextures(), SdlText::kMaxTextures);
  EXPECT_LE(text_->cachedBytes(), SdlText::kMaxTextureBytes);
}

TEST_F(SdlTextTest, TextTooLongForItsBoxWrapsInsideIt) {
  const PixelRect box{100, 300, 200, 100};
  const PixelRect one = text_->drawnRect("Short", box, 24, Color::white(), TextAlign::Center, true);
  const PixelRect wrapped = text_->drawnRect("A sentence far too long for one line of this box", box, 24,
                                             Color::white(), TextAlign::Center, true);
  EXPECT_LE(wrapped.w, box.w);
  EXPECT_GT(wrapped.h, 2 * one.h);
  EXPECT_NEAR(one.x + one.w / 2, box.x + box.w / 2, 1) << "centred";
}

}  // namespace
}  // namespace ww::test
#endif
