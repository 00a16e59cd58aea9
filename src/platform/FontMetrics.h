#pragma once
// The metrics of the font the game draws with (DejaVu Sans, bold and regular), taken from the font
// files by scripts/extract-font-metrics into FontMetricsTable.cpp: each glyph's advance and the
// line's ascent and descent, in em. A painter with no font of its own (the headless one, a test's)
// measures text with these, so a scene is laid out headless as the window lays it out.
//
//   const float wide = FontMetrics::bold().width("LEVEL") * 46;   // canvas units at size 46
#include <span>
#include <string_view>

namespace ww {

// A glyph's advance and where its ink starts and ends from the pen, in font units: ink before the
// pen or past the advance (a J's tail, a Y's arm) widens a line as the painter measures it.
struct GlyphAdvance {
  char32_t codepoint;
  short advance;
  short inkLeft;
  short inkRight;
};

class FontMetrics {
 public:
  constexpr FontMetrics(int unitsPerEm, int ascent, int descent, GlyphAdvance missing,
                        std::span<const GlyphAdvance> glyphs)
      : unitsPerEm_(unitsPerEm), ascent_(ascent), descent_(descent), missing_(missing), glyphs_(glyphs) {}

  static const FontMetrics& bold();
  static const FontMetrics& regular();
  static const FontMetrics& of(bool bold) { return bold ? FontMetrics::bold() : regular(); }

  // The width of UTF-8 text, in em, as SDL_ttf sizes it: its glyphs' advances (no kerning, as the
  // desktop draws it) widened by ink that reaches past them, the widest line's for text of several
  // lines. A character the table lacks counts as the font's missing-glyph box.
  float width(std::string_view text) const;
  float advance(char32_t codepoint) const;
  // The height of a line, ascent plus descent, in em.
  float lineHeight() const { return static_cast<float>(ascent_ + descent_) / static_cast<float>(unitsPerEm_); }
  float ascent() const { return static_cast<float>(ascent_) / static_cast<float>(unitsPerEm_); }
  std::span<const GlyphAdvance> glyphs() const { return glyphs_; }

 private:
  const GlyphAdvance& glyph(char32_t codepoint) const;

  int unitsPerEm_;
  int ascent_;
  int descent_;
  GlyphAdvance missing_;
  std::span<const GlyphAdvance> glyphs_;
};

}  // namespace ww
