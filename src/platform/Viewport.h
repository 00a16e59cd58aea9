#pragma once
// Maps the 1080 x 1920 portrait canvas (origin at its centre, y up) onto a window of any size,
// letterboxed and centred.
#include "platform/Vec.h"

namespace ww {

struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;  // top-left origin
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 centre() const { return {x + w / 2, y + h / 2}; }
};

class Viewport {
 public:
  static constexpr float kCanvasWidth = 1080;
  static constexpr float kCanvasHeight = 1920;

  explicit Viewport(int windowWidth = 540, int windowHeight = 960) { resize(windowWidth, windowHeight); }
  void resize(int windowWidth, int windowHeight);

  int windowWidth() const { return width_; }
  int windowHeight() const { return height_; }
  // Window pixels per canvas unit.
  float scale() const { return scale_; }

  Vec2 toWindow(Vec3 canvas) const;
  Vec3 toCanvas(Vec2 window) const;
  // The window rectangle of a canvas rectangle given by its centre and size.
  PixelRect toWindow(Vec3 centre, Vec2 size) const;
  // The letterboxed canvas area in the window.
  PixelRect canvasArea() const;

 private:
  int width_ = 0, height_ = 0;
  float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
};

}  // namespace ww
