#pragma once
// Draws the world's frames onto a render target that keeps its pixels between frames (the window's
// back buffer where the driver keeps it, or a surface), touching only what changed: each frame is
// recorded as Painter commands and compared with the frame already there; the same commands draw
// nothing at all, and otherwise only the rectangles where commands went or came (FrameDamage) are
// cleared and drawn again, every command that reaches into them in its order. A frame can also be
// drawn whole (the first, after a resize, or where the target does not keep its pixels). The bars
// around the canvas continue its backdrop (LetterboxBars); a frame whose backdrop changed is drawn
// whole.
//
//   RetainedFrame frames(renderer, text, shapes);
//   if (frames.draw(world, viewport, false) != RetainedFrame::Drawn::Nothing) SDL_RenderPresent(renderer);
#include <vector>

#include "backends/sdl/LetterboxBars.h"
#include "backends/sdl/RecordedFrame.h"
#include "backends/sdl/SdlText.h"
#include "backends/sdl/ShapeTextures.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace ww {

class SdlPainter;
class World;

class RetainedFrame {
 public:
  enum class Drawn { Nothing, Changes, Whole };

  RetainedFrame(SDL_Renderer* renderer, SdlText& text, ShapeTextures& shapes)
      : renderer_(renderer), text_(text), shapes_(shapes) {}

  // whole: the target's pixels are not the frame shown (the first frame, a resize, an exposed
  // window), so draw it all. targetKeepsPixels: the target still holds the frame shown, so a changed
  // frame is drawn in part; otherwise a changed frame is drawn whole. Either way a frame with the
  // same commands as the one shown draws nothing (the one shown stays on screen).
  Drawn draw(const World& world, const Viewport& viewport, bool whole, bool targetKeepsPixels = true);
  // The target lost its pixels: the next frame is drawn whole.
  void forget() { shown_.clear(), shownBounds_.clear(), shownBars_ = {}, known_ = false; }

  // The rectangles the last frame drawn in part redrew.
  const std::vector<PixelRect>& lastChanges() const { return changes_; }

 private:
  void drawWhole(SdlPainter& painter, const SDL_Rect& canvas);
  void drawChanges(SdlPainter& painter, const SDL_Rect& canvas, int width, int height);

  SDL_Renderer* renderer_;
  SdlText& text_;
  ShapeTextures& shapes_;
  RecordedFrame shown_, next_;
  std::vector<PixelRect> shownBounds_, nextBounds_, changes_;
  LetterboxBars shownBars_, nextBars_;
  bool known_ = false;  // the target shows shown_
  int width_ = 0, height_ = 0;
};

}  // namespace ww
