/*
 * Measures UTF-8 text from a table of glyph advances and ink bounds. Sums stay in whole font units
 * until the final division by unitsPerEm_, so results are fractions of an em.
 */
#include "platform/FontMetrics.h"

#include <algorithm>

namespace ww {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// The next character of UTF-8 text, as SDL_ttf decodes it: a malformed byte is one replacement
// character.
char32_t nextCharacter(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (more < 0 || lead > 0xF4) return kReplacement;
  // Keeps the lead byte's payload bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
  char32_t c = lead & (0x3F >> more);
  for (; more > 0; --more) {
    // The offending byte is not consumed, so the next call decodes it afresh.
    if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return kReplacement;
    c = (c << 6) | (byte(at++) & 0x3F);
  }
  return c;
}
}  // namespace

const GlyphAdvance& FontMetrics::glyph(char32_t codepoint) const {
  // The binary search needs glyphs_ sorted by codepoint.
  const auto found = std::lower_bound(glyphs_.begin(), glyphs_.end(), codepoint,
                                      [](const GlyphAdvance& g, char32_t c) { return g.codepoint < c; });
  return found != glyphs_.end() && found->codepoint == codepoint ? *found : missing_;
}

float FontMetrics::advance(char32_t codepoint) const {
  return static_cast<float>(glyph(codepoint).advance) / static_cast<float>(unitsPerEm_);
}

float FontMetrics::width(std::string_view text) const {
  int widest = 0;
  int pen = 0, left = 0, right = 0;
  const auto endLine = [&] {
    widest = std::max(widest, right - left);
    pen = left = right = 0;
  };
  for (size_t at = 0; at < text.size();) {
    const char32_t c = nextCharacter(text, at);
    if (c == '\n') {
      endLine();
      continue;
    }
    const GlyphAdvance& g = glyph(c);
    left = std::min(left, pen + g.inkLeft);
    // Ink may overhang the advance: advance 10, inkLeft -2 and inkRight 13 make a lone glyph 15
    // wide.
    right = std::max(right, pen + std::max<int>(g.advance, g.inkRight));
    pen += g.advance;
  }
  // Counts the last line, which no newline has closed.
  endLine();
  return static_cast<float>(widest) / static_cast<float>(unitsPerEm_);
}

}  // namespace ww
