// The headless painter measures as the window's font draws: the metrics table is what the extractor
// reads from the fonts today, and the game's texts measure within a pixel or two of SDL_ttf's own
// widths at the sizes the game draws them, in both weights.
#ifdef WORDWHEEL_HAVE_SDL
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "backends/headless/HeadlessPainter.h"
#include "backends/sdl/FontLocator.h"
#include "backends/sdl/SdlText.h"
#include "fontmetrics/FontMetricsSource.h"
#include "levels/WordMeanings.h"
#include "screen/LevelCaptions.h"
#include "support/BuildPaths.h"
#include "support/Files.h"

namespace ww::test {
namespace {

class FontMetricsTable : public ::testing::Test {
 protected:
  void SetUp() override {
    fonts = FontLocator::find();
    if (fonts.bold.empty() || fonts.regular.empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
    // Measuring needs no renderer.
    text = std::make_unique<SdlText>(nullptr, fonts.bold, fonts.regular);
    ASSERT_TRUE(text->ok()) << text->error();
  }
  FontFiles fonts;
  std::unique_ptr<SdlText> text;
};

TEST_F(FontMetricsTable, IsWhatTheExtractorReadsFromTheFonts) {
  std::string error;
  const std::string made = tools::fontMetricsSource(fonts.bold, fonts.regular, error);
  ASSERT_FALSE(made.empty()) << error;
  const std::string committed = readFile(std::string(test::sourceDir()) + "/src/platform/FontMetricsTable.cpp");
  EXPECT_TRUE(committed == made) << "src/platform/FontMetricsTable.cpp is out of date: run scripts/extract-font-metrics";
}

TEST_F(FontMetricsTable, TheGamesTextsMeasureAsTheFontDrawsThem) {
  std::vector<std::string> bold{"SHUFFLE", "HINT 30", "SOUND OFF", "MUSIC ON", "LEVEL 250", "Level complete!",
                                "Fish \u00b7 7 of 20", "2147483647", "Drag across the letters to make a word",
                                "Loading\u2026", "\u00c9t\u00e9 \u00e0 No\u00ebl"};
  for (const SubPack& pack : subPacks()) bold.emplace_back(pack.word);
  std::vector<std::string> regular{"noun", "verb \u00b7 run"};
  for (const char* word : {"OWL", "GYM", "ALBUM", "ICON"})
    if (const WordMeaning* meaning = WordMeanings::of(word)) regular.emplace_back(meaning->definition);
  HeadlessPainter headless;
  // 13 px is a 40-unit caption on the smallest window; 2048 px a font unit to the pixel.
  for (float size : {13.0f, 20.0f, 26.0f, 48.0f, 96.0f, 2048.0f})
    for (bool isBold : {true, false})
      for (const std::string& s : isBold ? bold : regular) {
        const float font = text->width(s, size, isBold);
        const float table = headless.textWidth(s, size, isBold);
        // Hinting rounds each glyph to whole pixels; over a line that comes to a few pixels at most.
        EXPECT_NEAR(table, font, std::max(3.0f, font * 0.035f)) << '"' << s << "\" at " << size << " px";
        if (size == 2048.0f) {
          EXPECT_NEAR(table, font, 1.0f) << '"' << s << "\": unhinted, the table is the font's own";
        }
      }
}

}  // namespace
}  // namespace ww::test
#endif
