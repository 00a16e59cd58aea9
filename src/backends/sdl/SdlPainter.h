#pragma once
// The Painter on an SDL renderer: filled shapes as triangle geometry (SDL_RenderGeometry) with a
// one-pixel feathered rim for smooth edges, text through SdlText. Used for the window and, on a
// software renderer, for screenshots.
#include <string>
#include <vector>

#include "backends/sdl/SdlText.h"
#include "platform/Painter.h"

struct SDL_Renderer;

namespace ww {

class SdlPainter : public Painter {
 public:
  SdlPainter(SDL_Renderer* renderer, SdlText& text);

  void fillRoundedRect(const PixelRect& rect, float radius, Color top, Color bottom, float rotationDegrees = 0) override;
  void fillEllipse(const PixelRect& rect, Color color) override;
  void strokeRoundedRect(const PixelRect& rect, float radius, float width, Color color) override;
  void drawLine(Vec2 from, Vec2 to, float width, Color color) override;
  void drawText(const std::string& text, const PixelRect& box, float sizePixels, Color color, TextAlign align,
                bool bold) override;
  void fillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) override;

  // A convex polygon, each point with its colour, with a feathered rim.
  void fillConvex(const std::vector<Vec2>& points, const std::vector<Color>& colors);

 private:
  void fillBand(float x, float y, float w, float h, Color top, Color bottom, float fromT, float toT);
  void fillFan(const std::vector<Vec2>& points, const std::vector<Color>& colors);

  SDL_Renderer* renderer_;
  SdlText& text_;
  bool software_ = false;
};

}  // namespace ww
