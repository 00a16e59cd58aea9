#pragma once
// The bars beside (or above and below) the letterboxed canvas carry the frame's backdrop on instead
// of black, so a phone turned on its side shows the theme's colours from edge to edge. Every plain
// rectangle of the frame that covers the whole canvas (the backdrop, a dialog's dimming, a scene's
// fade), from the last opaque one on, is continued into the bars: its gradient over the canvas's
// height at the sides, its top colour above and its bottom colour below. A frame without an opaque
// backdrop has black bars.
//
//   const LetterboxBars bars(frame.commands(), viewport);
//   bars.draw(painter, renderer, nullptr);   // the bars only; the canvas is left as it is
//   if (bars != shownBars) ...               // another backdrop: the bars are drawn again
#include <vector>

#include "backends/sdl/RecordedFrame.h"

#include <SDL_rect.h>

struct SDL_Renderer;

namespace ww {

class SdlPainter;

class LetterboxBars {
 public:
  LetterboxBars() = default;
  LetterboxBars(const std::vector<PaintCommand>& commands, const Viewport& viewport);
  // The canvas's area in whole pixels: what a frame is clipped to, and what the bars surround.
  static SDL_Rect canvasPixels(const Viewport& viewport);

  // Fills the bars where they lie within `within` (the whole window when null). Leaves the
  // renderer's clip unset.
  void draw(SdlPainter& painter, SDL_Renderer* renderer, const SDL_Rect* within) const;

  // The plain rectangles the bars continue, bottom first.
  const std::vector<PaintCommand>& layers() const { return layers_; }
  bool operator==(const LetterboxBars& other) const;

 private:
  void drawLayers(SdlPainter& painter) const;

  std::vector<PaintCommand> layers_;
  // The canvas's whole pixels, as the frame clips to them.
  int canvasX_ = 0, canvasY_ = 0, canvasW_ = 0, canvasH_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace ww
