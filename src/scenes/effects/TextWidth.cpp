#include "scenes/effects/TextWidth.h"

#include <algorithm>
#include <array>

namespace ww {

namespace {
// Advance widths of DejaVu Sans Bold in em, A to Z.
constexpr std::array<float, 26> kCapitals{0.77f, 0.76f, 0.73f, 0.83f, 0.68f, 0.68f, 0.82f, 0.84f, 0.37f,
                                          0.43f, 0.81f, 0.64f, 1.00f, 0.84f, 0.85f, 0.73f, 0.85f, 0.77f,
                                          0.72f, 0.68f, 0.81f, 0.77f, 1.10f, 0.77f, 0.75f, 0.73f};
constexpr float kDigit = 0.70f;
constexpr float kSpace = 0.35f;
constexpr float kOther = 0.77f;
// The painter wraps a line a pixel wider than its box; fitting leaves this share of the box free.
constexpr float kFitMargin = 0.04f;

float advance(char c) {
  if (c >= 'A' && c <= 'Z') return kCapitals[static_cast<size_t>(c - 'A')];
  if (c >= '0' && c <= '9') return kDigit;
  if (c == ' ') return kSpace;
  return kOther;
}
}  // namespace

float boldTextWidth(std::string_view text, float fontSize) {
  float em = 0;
  for (char c : text) {
    // The bytes after the first of a UTF-8 character add nothing.
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
    em += advance(c);
  }
  return em * fontSize;
}

float boldSizeToFit(std::string_view text, float fontSize, float width) {
  const float wide = boldTextWidth(text, fontSize);
  const float room = width * (1 - kFitMargin);
  if (wide <= room || wide <= 0) return fontSize;
  return std::max(1.0f, fontSize * room / wide);
}

}  // namespace ww
