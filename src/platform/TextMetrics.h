#pragma once
// How wide a text is drawn, in canvas units, asked of the world's painter: the window's font in
// the window, the same font's metrics headless. For scenes that lay out texts the game writes at run
// time (a sub-pack's word, a coin count), so what they place fits what is drawn.
//
//   const float wide = TextMetrics::width(world, "NASTURTIUM", 46);   // canvas units
//   label.fontSize = TextMetrics::sizeToFit(world, label.text, 52, 160);
#include <string>

namespace ww {

class Label;
class World;

class TextMetrics {
 public:
  // The width of `text` at `fontSize` canvas units, drawn in the world's window.
  static float width(const World& world, const std::string& text, float fontSize, bool bold = true);
  // A label's drawn text at its own size and weight (its object's scale not applied).
  static float width(const Label& label);
  // The largest size up to `fontSize` at which `text` fits on one line `room` canvas units wide.
  static float sizeToFit(const World& world, const std::string& text, float fontSize, float room, bool bold = true);
  // How many lines the painter wraps `text` into in a box `room` canvas units wide (it breaks a line
  // that does not fit at its last space, as SDL_ttf does; a word wider than the box stands alone).
  static int lines(const World& world, const std::string& text, float fontSize, float room, bool bold = true);
  // The height of a line at `fontSize`, as the painter sets it out (the font's ascent and descent).
  static float lineHeight(float fontSize, bool bold = true);
};

}  // namespace ww
