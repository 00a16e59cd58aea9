/*
 * Turns each Painter call into one appended command, so the list's order is the painting order.
 * Every command starts from the defaults and sets just the fields its kind uses, which lets two
 * commands be compared field by field whatever their kind.
 */
#include "backends/sdl/RecordedFrame.h"

namespace ww {

// Floats are compared exactly, so even a shift of a fraction of a pixel counts as a change.
bool PaintCommand::operator==(const PaintCommand& o) const {
  return kind == o.kind && rect.x == o.rect.x && rect.y == o.rect.y && rect.w == o.rect.w && rect.h == o.rect.h &&
         size == o.size && width == o.width && rotation == o.rotation && color == o.color && bottom == o.bottom &&
         a == o.a && b == o.b && c == o.c && align == o.align && bold == o.bold && text == o.text;
}

void RecordedFrame::fillRoundedRect(const PixelRect& rect, float radius, Color top, Color bottom,
                                    float rotationDegrees) {
  // The kind stays at its default, RoundedRect.
  PaintCommand& c = commands_.emplace_back();
  c.rect = rect;
  c.size = radius;
  c.color = top;
  c.bottom = bottom;
  c.rotation = rotationDegrees;
}

void RecordedFrame::fillEllipse(const PixelRect& rect, Color color) {
  PaintCommand& c = commands_.emplace_back();
  c.kind = PaintCommand::Kind::Ellipse;
  c.rect = rect;
  // Shapes of one colour store it in both fields, so the gradient's ends agree.
  c.color = c.bottom = color;
}

void RecordedFrame::strokeRoundedRect(const PixelRect& rect, float radius, float width, Color color) {
  PaintCommand& c = commands_.emplace_back();
  c.kind = PaintCommand::Kind::Stroke;
  c.rect = rect;
  c.size = radius;
  // The radius already occupies size, so a stroke's thickness has its own field.
  c.width = width;
  c.color = c.bottom = color;
}

void RecordedFrame::drawLine(Vec2 from, Vec2 to, float width, Color color) {
  PaintCommand& c = commands_.emplace_back();
  c.kind = PaintCommand::Kind::Line;
  c.a = from;
  c.b = to;
  // A line has no radius, so its thickness goes in size, not in width.
  c.size = width;
  c.color = c.bottom = color;
}

void RecordedFrame::drawText(const std::string& text, const PixelRect& box, float sizePixels, Color color,
                             TextAlign align, bool bold) {
  PaintCommand& c = commands_.emplace_back();
  c.kind = PaintCommand::Kind::Text;
  c.rect = box;
  c.size = sizePixels;
  c.color = c.bottom = color;
  c.text = text;
  c.align = align;
  c.bold = bold;
}

void RecordedFrame::fillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  // Named t because c is a corner here.
  PaintCommand& t = commands_.emplace_back();
  t.kind = PaintCommand::Kind::Triangle;
  t.a = a;
  t.b = b;
  t.c = c;
  t.color = t.bottom = color;
}

}  // namespace ww
