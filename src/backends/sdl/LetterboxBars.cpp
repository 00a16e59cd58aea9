/*
 * Fills the window outside the canvas by extending the scene's own background. The constructor
 * picks out the commands that cover the canvas, draw clips to each bar and paints those layers
 * over black, and operator== compares all that the bars depend on.
 */
#include "backends/sdl/LetterboxBars.h"

#include <SDL.h>

#include "backends/sdl/SdlPainter.h"

namespace ww {

namespace {
constexpr float kSlack = 1;  // pixels a covering rectangle may fall short of the canvas's edge by

bool coversCanvas(const PaintCommand& command, const PixelRect& canvas) {
  const PixelRect& r = command.rect;
  return command.kind == PaintCommand::Kind::RoundedRect && command.size <= 0.5f && command.rotation == 0 &&
         r.x <= canvas.x + kSlack && r.y <= canvas.y + kSlack && r.x + r.w >= canvas.x + canvas.w - kSlack &&
         r.y + r.h >= canvas.y + canvas.h - kSlack;
}

// Both gradient ends must be opaque, or what lies beneath shows through.
bool opaque(const PaintCommand& command) { return command.color.a >= 1 && command.bottom.a >= 1; }

}  // namespace

SDL_Rect LetterboxBars::canvasPixels(const Viewport& viewport) {
  const PixelRect area = viewport.canvasArea();
  // Adding a half before truncating rounds to the nearest pixel: 10.6 becomes 11.
  return {static_cast<int>(area.x + 0.5f), static_cast<int>(area.y + 0.5f), static_cast<int>(area.w + 0.5f),
          static_cast<int>(area.h + 0.5f)};
}

LetterboxBars::LetterboxBars(const std::vector<PaintCommand>& commands, const Viewport& viewport)
    : width_(viewport.windowWidth()), height_(viewport.windowHeight()) {
  const SDL_Rect canvas = canvasPixels(viewport);
  canvasX_ = canvas.x, canvasY_ = canvas.y, canvasW_ = canvas.w, canvasH_ = canvas.h;
  const PixelRect area = viewport.canvasArea();
  for (const PaintCommand& command : commands) {
    if (!coversCanvas(command, area)) continue;
    // An opaque cover hides everything before it, so collecting starts afresh. A translucent one
    // is kept only on top of an opaque one.
    if (opaque(command)) layers_.clear();
    if (opaque(command) || !layers_.empty()) layers_.push_back(command);
  }
}

// Each layer across the whole window: its gradient where it was, its end colours beyond. The
// pieces reach past the window's sides so that no soft edge shows at them.
void LetterboxBars::drawLayers(SdlPainter& painter) const {
  const float left = -2, wide = static_cast<float>(width_) + 4, high = static_cast<float>(height_);
  for (const PaintCommand& layer : layers_) {
    const float top = layer.rect.y, bottom = layer.rect.y + layer.rect.h;
    // With the layer's top at 100 this strip runs from -2 to 100, meeting the gradient exactly.
    if (top > 0) painter.fillRoundedRect({left, -2, wide, top + 2}, 0, layer.color, layer.color);
    painter.fillRoundedRect({left, top, wide, layer.rect.h}, 0, layer.color, layer.bottom);
    if (bottom < high) painter.fillRoundedRect({left, bottom, wide, high - bottom + 2}, 0, layer.bottom, layer.bottom);
  }
}

bool LetterboxBars::operator==(const LetterboxBars& other) const {
  return width_ == other.width_ && height_ == other.height_ && canvasX_ == other.canvasX_ &&
         canvasY_ == other.canvasY_ && canvasW_ == other.canvasW_ && canvasH_ == other.canvasH_ &&
         layers_ == other.layers_;
}

void LetterboxBars::draw(SdlPainter& painter, SDL_Renderer* renderer, const SDL_Rect* within) const {
  const int right = canvasX_ + canvasW_, below = canvasY_ + canvasH_;
  // The side bars take the full height and the other two only the canvas's width, so the bars do
  // not overlap.
  const SDL_Rect bars[] = {
      {0, 0, canvasX_, height_},                       // left
      {right, 0, width_ - right, height_},             // right
      {canvasX_, 0, canvasW_, canvasY_},               // above
      {canvasX_, below, canvasW_, height_ - below},    // below
  };
  const SDL_Rect window{0, 0, width_, height_};
  for (const SDL_Rect& bar : bars) {
    SDL_Rect clip;
    // Bars with no area, or outside the part being redrawn, are skipped.
    if (!SDL_IntersectRect(&bar, within ? within : &window, &clip)) continue;
    SDL_RenderSetClipRect(renderer, &clip);
    // Black goes first: it stays visible when no layer was kept.
    painter.fillOpaque(clip, Color{0, 0, 0, 1});
    drawLayers(painter);
  }
  // Null turns clipping off; a clip set before the call is not restored.
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace ww
