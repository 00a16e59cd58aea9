#pragma once
// What drawing needs from a rasteriser, in window pixels. The SDL backend implements it for the
// window and for screenshots; the scene is turned into these calls in one place (SceneDrawer).
// Scenes also ask it how wide a text is drawn (through TextMetrics), so that what they lay out at
// run time fits the font that draws it.
#include <string>

#include "platform/Label.h"
#include "platform/Vec.h"
#include "platform/Viewport.h"

namespace ww {

class Painter {
 public:
  virtual ~Painter() = default;
  // A rectangle rotated by degrees about its centre, corners rounded by radius, filled top to
  // bottom from `top` to `bottom`.
  virtual void fillRoundedRect(const PixelRect& rect, float radius, Color top, Color bottom,
                               float rotationDegrees = 0) = 0;
  virtual void fillEllipse(const PixelRect& rect, Color color) = 0;
  virtual void strokeRoundedRect(const PixelRect& rect, float radius, float width, Color color) = 0;
  virtual void drawLine(Vec2 from, Vec2 to, float width, Color color) = 0;
  virtual void drawText(const std::string& text, const PixelRect& box, float sizePixels, Color color,
                        TextAlign align, bool bold) = 0;
  // A filled triangle (icons). The fallback sweeps thin lines across it; rasterisers that can fill
  // polygons override it.
  virtual void fillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
  // How wide drawText draws `text` at `sizePixels`, in pixels (the widest line of several lines).
  // A painter with a font of its own asks it; the others (headless, recording) answer from the
  // game font's metrics (FontMetrics), which are the same font's without its hinting.
  virtual float textWidth(const std::string& text, float sizePixels, bool bold);
};

}  // namespace ww
