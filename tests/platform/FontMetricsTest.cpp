// The game font's metrics as the headless painter measures with them: characters decoded from
// UTF-8 as the painter decodes them, the widest line of several, the missing-glyph box for what the
// font lacks, and measures that grow with the size asked.
#include <gtest/gtest.h>

#include "backends/headless/HeadlessPainter.h"
#include "platform/FontMetrics.h"

namespace ww::test {
namespace {

TEST(FontMetrics, AWidthIsItsCharactersAdvancesOneCharacterPerUtf8Sequence) {
  const FontMetrics& bold = FontMetrics::bold();
  struct Case {
    const char* text;
    float expected;
  };
  const float l = bold.advance('L'), e = bold.advance('E'), dot = bold.advance(0xB7), space = bold.advance(' ');
  const Case cases[] = {
      {"", 0},
      {"LE", l + e},
      {"L \u00b7 E", l + space + dot + space + e},     // two bytes, one character
      {"E\u2026", e + bold.advance(0x2026)},            // three bytes
      {"LEE\nE", l + e + e},                            // the widest line
      {"E\nLEE", l + e + e},
      {"\xff", bold.advance(0xFFFD)},                   // a byte no character starts with
      {"L\xc2", l + bold.advance(0xFFFD)},              // a sequence cut short
      {"\xf0\x9f\x98\x80", bold.advance(0x1F600)},      // a character the font lacks
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(bold.width(c.text), c.expected) << '"' << c.text << '"';
}

TEST(FontMetrics, TheTableHoldsTheGamesCharactersInOrderForBothWeights) {
  for (const FontMetrics* face : {&FontMetrics::bold(), &FontMetrics::regular()}) {
    const auto glyphs = face->glyphs();
    ASSERT_GT(glyphs.size(), 190u) << "printable ASCII, Latin-1 and the punctuation";
    for (size_t i = 1; i < glyphs.size(); ++i) EXPECT_LT(glyphs[i - 1].codepoint, glyphs[i].codepoint) << i;
    for (char32_t c = 0x20; c <= 0x7E; ++c) EXPECT_GT(face->advance(c), 0.2f) << static_cast<char>(c);
    EXPECT_NEAR(face->lineHeight(), 1.164f, 0.001f) << "DejaVu's ascent and descent";
  }
  EXPECT_GT(FontMetrics::bold().width("WORDWHEEL"), FontMetrics::regular().width("WORDWHEEL")) << "bold is wider";
  EXPECT_EQ(FontMetrics::bold().advance(0x1F600), FontMetrics::bold().advance(0x10FFFD)) << "one box for the rest";
}

TEST(HeadlessPainter, MeasuresTextInPixelsAtTheSizeAsked) {
  HeadlessPainter painter;
  const float em = FontMetrics::bold().width("HINT 30");
  for (float size : {13.0f, 20.0f, 46.5f, 100.0f}) EXPECT_FLOAT_EQ(painter.textWidth("HINT 30", size, true), em * size);
  EXPECT_FLOAT_EQ(painter.textWidth("HINT 30", 40, false), FontMetrics::regular().width("HINT 30") * 40);
  EXPECT_EQ(painter.textWidth("HINT 30", -5, true), 0) << "no size, no width";
}

}  // namespace
}  // namespace ww::test
