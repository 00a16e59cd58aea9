#pragma once
// Measures how every text of a frame reads against what is drawn behind it. The frame is drawn
// through the real SceneDrawer and SdlPainter on SDL's software renderer; for each text the probe
// keeps the pixels its glyphs changed and what those pixels showed just before (its backdrop, every
// shape and text drawn earlier included). A text that later drawing covers (a dialog's dimmer over
// the board) is reported as covered and not measured.
//
//   TextContrastProbe probe;
//   for (const MeasuredText& t : probe.measure(world)) EXPECT_GE(t.contrast, t.required()) << t.text;
#include <memory>
#include <string>
#include <vector>

#include "platform/Vec.h"
#include "platform/Viewport.h"

namespace ww {
class World;
}

namespace ww::test {

// The WCAG 2.1 contrast ratio of two opaque colours, 1 to 21.
double contrastRatio(Color a, Color b);

struct MeasuredText {
  std::string text;
  PixelRect box;
  float sizePixels = 0;
  float sizeCanvas = 0;  // the label's size in canvas units
  bool bold = true;
  Color color;
  // The lowest ratio between the text's colour (its alpha applied) and the backdrop under any of
  // its glyph pixels still visible at the end of the frame.
  double contrast = 21;
  Color worstBackdrop;
  bool covered = false;
  int glyphPixels = 0;

  // WCAG's large text is 14 pt (18.66 CSS px) bold or 18 pt (24 px) regular. The game is made for
  // phones, where the 1080-unit canvas spans about 360 CSS px: 3 canvas units to a CSS pixel, so
  // large text is 56 canvas units bold or 72 regular, whatever the window the probe draws for.
  static constexpr float kCanvasUnitsPerCssPixel = 3;
  bool large() const { return sizeCanvas / kCanvasUnitsPerCssPixel >= (bold ? 18.66f : 24.0f); }
  // AA: 4.5 for small text, 3 for large.
  double required() const { return large() ? 3.0 : 4.5; }
};

class TextContrastProbe {
 public:
  // The window the frame is drawn for; the default is the game's 540 x 960.
  explicit TextContrastProbe(int width = 540, int height = 960);
  ~TextContrastProbe();
  TextContrastProbe(const TextContrastProbe&) = delete;
  TextContrastProbe& operator=(const TextContrastProbe&) = delete;

  // Empty with error() set when the renderer or the font could not be had.
  std::vector<MeasuredText> measure(const World& world);
  const std::string& error() const { return error_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string error_;
};

}  // namespace ww::test
