#include "platform/TextMetrics.h"

#include <algorithm>

#include "platform/FontMetrics.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Painter.h"
#include "platform/World.h"

namespace ww {

namespace {
// The painter wraps a line that is more than a pixel wider than its box: fitting keeps two clear.
constexpr float kFitPixels = 2;
// Hinting makes a smaller size a little wider than its share now and then: a few steps down finish it.
constexpr float kFitStep = 0.97f;
constexpr int kFitSteps = 12;
}  // namespace

float TextMetrics::width(const World& world, const std::string& text, float fontSize, bool bold) {
  const float scale = world.viewport().scale();
  if (text.empty() || fontSize <= 0 || scale <= 0) return 0;
  return world.context().painter.textWidth(text, fontSize * scale, bold) / scale;
}

float TextMetrics::width(const Label& label) {
  return width(label.object().world(), label.drawnText(), label.fontSize, label.bold);
}

float TextMetrics::sizeToFit(const World& world, const std::string& text, float fontSize, float room, bool bold) {
  const float scale = world.viewport().scale();
  const float fits = room - (scale > 0 ? kFitPixels / scale : 0);
  float wide = width(world, text, fontSize, bold);
  if (wide <= fits || wide <= 0) return fontSize;
  float size = std::max(1.0f, fontSize * fits / wide);
  for (int i = 0; i < kFitSteps && size > 1 && width(world, text, size, bold) > fits; ++i)
    size = std::max(1.0f, size * kFitStep);
  return size;
}

float TextMetrics::lineHeight(float fontSize, bool bold) { return FontMetrics::of(bold).lineHeight() * fontSize; }

}  // namespace ww
