#pragma once
// The Painter on an SDL renderer. Round shapes are textured quads cut from ShapeTextures: a disc or a
// rounded rectangle is nine slices of a disc (its quarters the corners, its middle column and row
// stretched along the edges and over the middle), a round-capped line is a turned pill, an outline is
// eight slices of a ring; a vertical gradient is the vertices' colours. On the software renderer an
// upright shape of one colour is nine blits instead, and any other a polygon. Square-cornered shapes and the icons'
// triangles are a few triangles with a feathered rim, drawn through an opaque texel of the same textures so that a GPU
// (or a software GL) runs one pipeline for every shape and text. Text goes through SdlText. Used for the window
// (commands recorded and replayed, see SdlWindow) and, on a software renderer, for screenshots.
//
//   SdlPainter painter(renderer, text, shapes);
//   painter.fillRoundedRect(rect, 12, top, bottom);
//   PixelRect touched = painter.bounds(command);
#include <string>
#include <vector>

#include "backends/sdl/RecordedFrame.h"
#include "backends/sdl/SdlText.h"
#include "backends/sdl/ShapeTextures.h"
#include "platform/Painter.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace ww {

class SdlPainter : public Painter {
 public:
  SdlPainter(SDL_Renderer* renderer, SdlText& text, ShapeTextures& shapes);

  void fillRoundedRect(const PixelRect& rect, float radius, Color top, Color bottom,
                       float rotationDegrees = 0) override;
  void fillEllipse(const PixelRect& rect, Color color) override;
  void strokeRoundedRect(const PixelRect& rect, float radius, float width, Color color) override;
  void drawLine(Vec2 from, Vec2 to, float width, Color color) override;
  void drawText(const std::string& text, const PixelRect& box, float sizePixels, Color color, TextAlign align,
                bool bold) override;
  void fillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) override;
  float textWidth(const std::string& text, float sizePixels, bool bold) override;

  void draw(const PaintCommand& command);
  // Every window pixel the command may touch, its soft edge included.
  PixelRect bounds(const PaintCommand& command);

  // A convex polygon, each point with its colour, with a feathered rim.
  void fillConvex(const std::vector<Vec2>& points, const std::vector<Color>& colors);
  // Whole pixels set to an opaque colour, whatever was there.
  void fillOpaque(const SDL_Rect& rect, Color color);

 private:
  struct Slices;
  void drawSlices(const Slices& slices);
  // On the software renderer: an upright shape in one colour as nine blits; false when it is not one.
  bool blitSlices(const Slices& slices);
  void fillOutline(const Slices& slices);
  void fillBand(float x, float y, float w, float h, Color top, Color bottom, float fromT, float toT);
  void fillSquareRect(const PixelRect& rect, Color top, Color bottom, float rotationDegrees);
  void strokeWithTriangles(const PixelRect& rect, float radius, float width, Color color);
  // What flat geometry is drawn through: the ink texel on a GPU (one pipeline for everything),
  // nothing on the software renderer (flat triangles are quicker there).
  SDL_Texture* ink();

  SDL_Renderer* renderer_;
  SdlText& text_;
  ShapeTextures& shapes_;
  bool software_ = false;
};

}  // namespace ww
