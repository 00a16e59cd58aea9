/*
 * Stands in for a real painter by appending one PaintCall per draw call, in drawing order, and
 * painting nothing. The shapes share one struct, so what a field means depends on kind, and
 * single-colour shapes repeat their colour in bottom.
 */
#pragma once
// A painter that records every call, for drawing tests.
#include <string>
#include <vector>

#include "platform/Painter.h"

namespace ww::test {

struct PaintCall {
  std::string kind;  // "rect", "ellipse", "stroke", "line", "text", "triangle"
  PixelRect rect{};
  float radius = 0;  // corner radius, stroke or line width, text size
  Color color{};
  Color bottom{};
  float rotation = 0;
  std::string text;
  Vec2 from{}, to{};
};

class RecordingPainter : public Painter {
 public:
  void fillRoundedRect(const PixelRect& rect, float radius, Color top, Color bottom, float rotation) override {
    calls.push_back({"rect", rect, radius, top, bottom, rotation, "", {}, {}});
  }
  void fillEllipse(const PixelRect& rect, Color color) override {
    calls.push_back({"ellipse", rect, 0, color, color, 0, "", {}, {}});
  }
  // The width is stored in radius and the corner radius in rotation: a stroke of corner radius 8
  // and width 2 reads back as radius 2, rotation 8.
  void strokeRoundedRect(const PixelRect& rect, float radius, float width, Color color) override {
    calls.push_back({"stroke", rect, width, color, color, radius, "", {}, {}});
  }
  void drawLine(Vec2 from, Vec2 to, float width, Color color) override {
    calls.push_back({"line", {}, width, color, color, 0, "", from, to});
  }
  // Alignment and boldness are not recorded.
  void drawText(const std::string& text, const PixelRect& box, float size, Color color, TextAlign, bool) override {
    calls.push_back({"text", box, size, color, color, 0, text, {}, {}});
  }
  // Only the first two corners are kept, as from and to.
  void fillTriangle(Vec2 a, Vec2 b, Vec2, Color color) override {
    calls.push_back({"triangle", {}, 0, color, color, 0, "", a, b});
  }

  std::vector<PaintCall> calls;
};

}  // namespace ww::test
