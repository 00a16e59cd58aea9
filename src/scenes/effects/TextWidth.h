#pragma once
// How wide a line of bold text is drawn, for laying out labels whose text is only known at run
// time (the top bar's captions, a coin count): the game draws in DejaVu Sans Bold, and these are
// its advance widths. The painter does not measure for the scene, so this is an estimate, close to
// a pixel for capitals, digits and spaces; any other character counts as wide as a capital.
//
//   const float width = boldTextWidth("NASTURTIUM", 46);  // about 343 canvas units
#include <string_view>

namespace ww {

float boldTextWidth(std::string_view text, float fontSize);

// The largest size up to `fontSize` at which `text` fits on one line of `width`.
float boldSizeToFit(std::string_view text, float fontSize, float width);

}  // namespace ww
