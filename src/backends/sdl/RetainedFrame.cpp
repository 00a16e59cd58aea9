/*
 * Records the new frame, decides between drawing nothing, the changed rectangles or everything,
 * and then makes the new frame the shown one. The commands, their bounds and the bars are kept in
 * shown and next pairs that must move together, since the next comparison relies on all three
 * describing what is on the target. Presenting is left to the caller.
 */
#include "backends/sdl/RetainedFrame.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "backends/sdl/FrameDamage.h"
#include "backends/sdl/SdlPainter.h"
#include "platform/SceneDrawer.h"
#include "platform/World.h"

namespace ww {

namespace {
// The whole pixels covering r, within the target.
SDL_Rect pixelsOf(const PixelRect& r, int width, int height) {
  // Rounds outward so partly covered pixels are included: x 10.4 with width 5.2 gives pixels 10 up
  // to 16, a width of 6. A rectangle wholly outside comes out with zero width or height.
  const int x0 = std::max(0, static_cast<int>(std::floor(r.x))), y0 = std::max(0, static_cast<int>(std::floor(r.y)));
  const int x1 = std::min(width, static_cast<int>(std::ceil(r.x + r.w)));
  const int y1 = std::min(height, static_cast<int>(std::ceil(r.y + r.h)));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

RetainedFrame::Drawn RetainedFrame::draw(const World& world, const Viewport& viewport, bool whole,
                                         bool targetKeepsPixels) {
  next_.clear();
  SceneDrawer::draw(world, next_, viewport);
  nextBars_ = LetterboxBars(next_.commands(), viewport);
  // Any of these makes the old pixels useless as a base: none known, another window size, or
  // another backdrop in the bars.
  whole = whole || !known_ || viewport.windowWidth() != width_ || viewport.windowHeight() != height_ ||
          nextBars_ != shownBars_;
  // Tested before targetKeepsPixels is considered, so an unchanged frame costs no drawing even on
  // a target that loses its pixels.
  if (!whole && next_.commands() == shown_.commands()) return Drawn::Nothing;
  whole = whole || !targetKeepsPixels;
  SdlPainter painter(renderer_, text_, shapes_);
  const SDL_Rect canvas = LetterboxBars::canvasPixels(viewport);
  changes_.clear();
  if (whole) {
    drawWhole(painter, canvas);
  } else {
    FrameDamage damage = FrameDamage::between(shown_.commands(), shownBounds_, next_.commands(),
                                              [&](size_t i) { return painter.bounds(next_.commands()[i]); });
    // These bounds match next_'s commands index by index, which drawChanges relies on.
    nextBounds_ = std::move(damage.nextBounds);
    changes_ = std::move(damage.rects);
    drawChanges(painter, canvas, viewport.windowWidth(), viewport.windowHeight());
  }
  // Swapped only after drawing, which still reads next_; the old frame's storage is reused by the
  // next recording.
  shown_.swap(next_);
  shownBounds_.swap(nextBounds_);
  shownBars_ = std::move(nextBars_);
  known_ = true;
  width_ = viewport.windowWidth();
  height_ = viewport.windowHeight();
  if (whole) return Drawn::Whole;
  return changes_.empty() ? Drawn::Nothing : Drawn::Changes;
}

void RetainedFrame::drawWhole(SdlPainter& painter, const SDL_Rect& canvas) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // The bars lie outside the canvas, so clipping is off until they are drawn.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  nextBars_.draw(painter, renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, &canvas);
  nextBounds_.clear();
  nextBounds_.reserve(next_.commands().size());
  for (const PaintCommand& command : next_.commands()) {
    // Measured here too, so a later partial frame has bounds to compare with.
    nextBounds_.push_back(painter.bounds(command));
    painter.draw(command);
  }
}

void RetainedFrame::drawChanges(SdlPainter& painter, const SDL_Rect& canvas, int width, int height) {
  const std::vector<PaintCommand>& commands = next_.commands();
  for (const PixelRect& change : changes_) {
    const SDL_Rect pixels = pixelsOf(change, width, height);
    if (pixels.w <= 0 || pixels.h <= 0) continue;
    // Back to black, the bars where the rectangle reaches into them, then everything that reaches
    // in, in its order.
    SDL_RenderSetClipRect(renderer_, &pixels);
    painter.fillOpaque(pixels, Color{0, 0, 0, 1});
    // This leaves the clip unset, so it is set again below before any command is drawn.
    nextBars_.draw(painter, renderer_, &pixels);
    SDL_Rect clip;
    // A change wholly within the bars is finished here.
    if (!SDL_IntersectRect(&pixels, &canvas, &clip)) continue;
    SDL_RenderSetClipRect(renderer_, &clip);
    const PixelRect area{static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                         static_cast<float>(clip.h)};
    // Unchanged commands are painted again too, because the black fill erased their pixels; the
    // clip keeps them from touching anything outside the area.
    for (size_t i = 0; i < commands.size(); ++i)
      if (overlaps(nextBounds_[i], area)) painter.draw(commands[i]);
  }
}

}  // namespace ww
