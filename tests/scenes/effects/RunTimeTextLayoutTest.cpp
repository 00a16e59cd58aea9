// Texts whose length the game decides at run time still sit right: the top bar's sub-pack word and
// level number stand centred whatever their length, and a coin count of any size stays on one line
// of its pill. Measured with the game's own font.
#ifdef WORDWHEEL_HAVE_SDL
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "backends/sdl/FontLocator.h"
#include "platform/Label.h"
#include "platform/Viewport.h"
#include "screen/LevelCaptions.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

// DejaVu Sans Bold as the painter draws it.
class FontRuler {
 public:
  FontRuler() {
    const FontFiles fonts = FontLocator::find();
    if (fonts.bold.empty() || (!TTF_WasInit() && TTF_Init() != 0)) return;
    font_ = TTF_OpenFont(fonts.bold.c_str(), 100);
  }
  ~FontRuler() {
    if (font_) TTF_CloseFont(font_);
  }
  FontRuler(const FontRuler&) = delete;
  FontRuler& operator=(const FontRuler&) = delete;

  bool ok() const { return font_ != nullptr; }
  // Width in pixels of `text` drawn at `pixels`, rounded as the painter rounds the size.
  float width(const std::string& text, float pixels) {
    TTF_SetFontSize(font_, std::max(1, static_cast<int>(std::lround(pixels))));
    int w = 0, h = 0;
    TTF_SizeUTF8(font_, text.c_str(), &w, &h);
    return static_cast<float>(w);
  }

 private:
  TTF_Font* font_ = nullptr;
};

class RunTimeTextLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ruler.ok()) GTEST_SKIP() << "DejaVu Sans Bold could not be opened";
  }
  // The headless window is 540 x 960: half a pixel to a canvas unit.
  static constexpr float kPixelsPerUnit = 540.0f / Viewport::kCanvasWidth;

  // Where the label's text starts and ends on the canvas, as the painter aligns it.
  std::pair<float, float> textSpan(GameObject& object) {
    const Label& label = *object.get<Label>();
    const float wide = ruler.width(label.drawnText(), label.fontSize * kPixelsPerUnit) / kPixelsPerUnit;
    const float left = object.position().x - object.size().x / 2;
    const float right = object.position().x + object.size().x / 2;
    if (label.align == TextAlign::Right) return {right - wide, right};
    if (label.align == TextAlign::Left) return {left, left + wide};
    return {object.position().x - wide / 2, object.position().x + wide / 2};
  }

  FontRuler ruler;
};

TEST_F(RunTimeTextLayout, BothTopBarLinesStandCentredBetweenTheButtonsAndTheCoins) {
  // The shortest and longest sub-pack words, with one- and two-digit numbers, and levels 1 to 250.
  for (int level : {0, 45, 185, 230, 249}) {
    GameHarness game;
    game.store.setInt("level", level);
    game.start("GamePlay");
    game.frames(1);
    const auto [wordStart, wordEnd] = textSpan(game.object("PackName"));
    const auto [numberStart, numberEnd] = textSpan(game.object("PackLevel"));
    const auto [levelStart, levelEnd] = textSpan(game.object("LevelCaption"));
    const auto [countStart, countEnd] = textSpan(game.object("LevelNumber"));
    const GameObject& shop = game.object("ShopButton");
    const GameObject& coins = game.object("CoinsPanel");
    const float freeMiddle = (shop.position().x + shop.size().x / 2 + coins.position().x - coins.size().x / 2) / 2;
    const std::string caption = game.text("PackName") + " " + game.text("PackLevel");
    EXPECT_NEAR((wordStart + numberEnd) / 2, freeMiddle, 6) << caption;
    EXPECT_NEAR((levelStart + countEnd) / 2, freeMiddle, 6) << "LEVEL " << game.text("LevelNumber");
    // A space apart, never overlapping.
    EXPECT_GT(numberStart - wordEnd, 10) << caption;
    EXPECT_GT(countStart - levelEnd, 10) << "LEVEL " << game.text("LevelNumber");
  }
}

TEST_F(RunTimeTextLayout, ACoinCountOfAnySizeStaysOnOneLineOfItsPill) {
  struct Place {
    const char* scene;
    const char* label;
  };
  for (const Place& place : {Place{"GamePlay", "CoinsText"}, Place{"levelSelection", "CoinsText"},
                             Place{"DailyRewardsExampleCanvas", "DailyCoinsText"}}) {
    float fullSize = 0;
    for (int coins : {60, 9999, 99999, 123456, 2147483647}) {
      GameHarness game;
      game.store.setInt("OneTime", 1);
      game.store.setInt("Coins", coins);
      game.start(place.scene);
      game.frames(1);
      GameObject& object = game.object(place.label);
      const Label& label = *object.get<Label>();
      ASSERT_EQ(label.drawnText(), std::to_string(coins)) << place.scene;
      const float wide = ruler.width(label.drawnText(), label.fontSize * kPixelsPerUnit);
      // The painter wraps a line more than a pixel wider than its box.
      EXPECT_LE(wide, object.size().x * kPixelsPerUnit + 1) << place.scene << " " << coins;
      if (coins == 60) fullSize = label.fontSize;
      if (coins <= 9999) {
        EXPECT_EQ(label.fontSize, fullSize) << place.scene << ": a short count keeps its size";
      }
    }
  }
}

}  // namespace
}  // namespace ww::test
#endif
