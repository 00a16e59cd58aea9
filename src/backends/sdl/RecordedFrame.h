#pragma once
// A frame's drawing as a list of Painter calls, recorded so the window can tell what changed since
// the frame on screen and redraw only that (see FrameDamage). Two frames with equal commands look
// the same.
//
//   RecordedFrame frame;
//   SceneDrawer::draw(world, frame, viewport);
//   if (frame.commands() == shown.commands()) ...   // nothing to draw
#include <string>
#include <vector>

#include "platform/Painter.h"

namespace ww {

struct PaintCommand {
  enum class Kind { RoundedRect, Ellipse, Stroke, Line, Text, Triangle };
  Kind kind = Kind::RoundedRect;
  PixelRect rect;       // shapes and text
  float size = 0;       // corner radius; line width; text size
  float width = 0;      // stroke width
  float rotation = 0;   // degrees, rounded rectangles
  Color color, bottom;  // bottom: the gradient's lower colour
  Vec2 a, b, c;         // line ends; triangle corners
  std::string text;
  TextAlign align = TextAlign::Center;
  bool bold = false;

  bool operator==(const PaintCommand& o) const;
};

class RecordedFrame : public Painter {
 public:
  void fillRoundedRect(const PixelRect& rect, float radius, Color top, Color bottom,
                       float rotationDegrees = 0) override;
  void fillEllipse(const PixelRect& rect, Color color) override;
  void strokeRoundedRect(const PixelRect& rect, float radius, float width, Color color) override;
  void drawLine(Vec2 from, Vec2 to, float width, Color color) override;
  void drawText(const std::string& text, const PixelRect& box, float sizePixels, Color color, TextAlign align,
                bool bold) override;
  void fillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) override;

  const std::vector<PaintCommand>& commands() const { return commands_; }
  void clear() { commands_.clear(); }
  void swap(RecordedFrame& other) { commands_.swap(other.commands_); }

 private:
  std::vector<PaintCommand> commands_;
};

}  // namespace ww
