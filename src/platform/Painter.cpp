/*
 * Gives painters without polygon fill or a font of their own working fallbacks.
 */
#include "platform/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/FontMetrics.h"

namespace ww {

void Painter::fillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  // The lines fan out from a, at most a pixel apart along the edge bc: a 10-pixel edge gets 11.
  // The minimum of 1 keeps steps from being zero.
  const float span = std::max(std::hypot(b.x - c.x, b.y - c.y), 1.0f);
  const int steps = static_cast<int>(std::ceil(span));
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    drawLine(a, {b.x + (c.x - b.x) * t, b.y + (c.y - b.y) * t}, 1.5f, color);
  }
}

float Painter::textWidth(const std::string& text, float sizePixels, bool bold) {
  return FontMetrics::of(bold).width(text) * std::max(sizePixels, 0.0f);
}

}  // namespace ww
