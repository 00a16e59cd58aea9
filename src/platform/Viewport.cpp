/*
 * Fits the canvas into the window with one scale for both axes, and converts points and rectangles
 * between them using the scale and offsets that resize() sets.
 */
#include "platform/Viewport.h"

#include <algorithm>

namespace ww {

void Viewport::resize(int windowWidth, int windowHeight) {
  // At least one pixel keeps the scale above zero, since toCanvas divides by it.
  width_ = std::max(1, windowWidth);
  height_ = std::max(1, windowHeight);
  // The tighter axis decides: a 1080 x 960 window gives min(1, 0.5), so the canvas is 540 wide
  // with 270 spare on each side.
  scale_ = std::min(static_cast<float>(width_) / kCanvasWidth, static_cast<float>(height_) / kCanvasHeight);
  offsetX_ = (static_cast<float>(width_) - kCanvasWidth * scale_) / 2;
  offsetY_ = (static_cast<float>(height_) - kCanvasHeight * scale_) / 2;
}

Vec2 Viewport::toWindow(Vec3 canvas) const {
  return {offsetX_ + (canvas.x + kCanvasWidth / 2) * scale_, offsetY_ + (kCanvasHeight / 2 - canvas.y) * scale_};
}

Vec3 Viewport::toCanvas(Vec2 window) const {
  return {(window.x - offsetX_) / scale_ - kCanvasWidth / 2, kCanvasHeight / 2 - (window.y - offsetY_) / scale_, 0};
}

PixelRect Viewport::toWindow(Vec3 centre, Vec2 size) const {
  const Vec2 c = toWindow(centre);
  const float w = size.x * scale_, h = size.y * scale_;
  return {c.x - w / 2, c.y - h / 2, w, h};
}

PixelRect Viewport::canvasArea() const { return {offsetX_, offsetY_, kCanvasWidth * scale_, kCanvasHeight * scale_}; }

}  // namespace ww
