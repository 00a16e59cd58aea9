#pragma once
// The painter of a game with no window: it draws nothing and measures text with the game font's
// metrics (FontMetrics, Painter's own answer), so scenes lay out as they do in the window.
#include "platform/Painter.h"

namespace ww {

class HeadlessPainter final : public Painter {
 public:
  void fillRoundedRect(const PixelRect&, float, Color, Color, float = 0) override {}
  void fillEllipse(const PixelRect&, Color) override {}
  void strokeRoundedRect(const PixelRect&, float, float, Color) override {}
  void drawLine(Vec2, Vec2, float, Color) override {}
  void drawText(const std::string&, const PixelRect&, float, Color, TextAlign, bool) override {}
  void fillTriangle(Vec2, Vec2, Vec2, Color) override {}
};

}  // namespace ww
