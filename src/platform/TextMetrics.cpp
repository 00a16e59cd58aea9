/*
 * Measures text by asking the painter in window pixels and dividing back to canvas units. Fitting
 * and line counting both build on that one width call, so they follow the painter's font. Line
 * height comes from the font metrics instead and needs no world.
 */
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
  // Returning early also keeps a zero scale out of the division below.
  if (text.empty() || fontSize <= 0 || scale <= 0) return 0;
  return world.context().painter.textWidth(text, fontSize * scale, bold) / scale;
}

float TextMetrics::width(const Label& label) {
  return width(label.object().world(), label.drawnText(), label.fontSize, label.bold);
}

float TextMetrics::sizeToFit(const World& world, const std::string& text, float fontSize, float room, bool bold) {
  const float scale = world.viewport().scale();
  // The margin is in window pixels: at scale 0.5 it takes 4 canvas units off the room.
  const float fits = room - (scale > 0 ? kFitPixels / scale : 0);
  float wide = width(world, text, fontSize, bold);
  if (wide <= fits || wide <= 0) return fontSize;
  // Width grows roughly with size, so one division gets close: 300 wide at size 50 with 150 to fit
  // gives 25. The loop then shaves 3% at a time and stops at size 1, even if the text is still too
  // wide.
  float size = std::max(1.0f, fontSize * fits / wide);
  for (int i = 0; i < kFitSteps && size > 1 && width(world, text, size, bold) > fits; ++i)
    size = std::max(1.0f, size * kFitStep);
  return size;
}

int TextMetrics::lines(const World& world, const std::string& text, float fontSize, float room, bool bold) {
  int count = 0;
  size_t start = 0;
  // With `<=`, empty text counts as one line and a trailing newline adds another.
  while (start <= text.size()) {
    const size_t newline = std::min(text.find('\n', start), text.size());
    std::string line;
    for (size_t at = start; at < newline;) {
      const size_t space = std::min(text.find(' ', at), newline);
      const std::string word = text.substr(at, space - at);
      const std::string longer = line.empty() ? word : line + " " + word;
      if (!line.empty() && width(world, longer, fontSize, bold) > room) {
        ++count;
        line = word;
      } else {
        line = longer;
      }
      at = space + 1;
    }
    ++count;
    start = newline + 1;
  }
  return count;
}

float TextMetrics::lineHeight(float fontSize, bool bold) { return FontMetrics::of(bold).lineHeight() * fontSize; }

}  // namespace ww
