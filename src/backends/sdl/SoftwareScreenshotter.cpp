/*
 * Draws a world into an SDL surface in memory and saves the pixels as a PNG. Each write settles
 * the picture size, has prepare build or reuse the surface, renderer, text and shape textures,
 * records the scene as paint commands, then paints the bars and the clipped canvas and hands the
 * surface to PngWriter. The drawing objects are kept between writes and rebuilt only when the size
 * changes. They hang on each other in a chain, surface, renderer, then text and shapes, so they
 * are built in that order and released in reverse.
 */
#include "backends/sdl/SoftwareScreenshotter.h"

#include <SDL.h>

#include "backends/sdl/FontLocator.h"
#include "backends/sdl/LetterboxBars.h"
#include "backends/sdl/PngWriter.h"
#include "backends/sdl/SdlPainter.h"
#include "backends/sdl/SdlText.h"
#include "backends/sdl/ShapeTextures.h"
#include "platform/SceneDrawer.h"
#include "platform/World.h"

namespace ww {

namespace {
// Lets unique_ptr free the surface through SDL, which allocated it; unique_ptr does not call a
// deleter for null.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// Between calls surface_ is set only when the renderer, text and shapes are set too. The early
// return in prepare relies on this, so each failure path there ends by clearing surface_.
class SoftwareScreenshotter : public Screenshotter {
 public:
  SoftwareScreenshotter(int width, int height) : width_(width), height_(height) {}

  // Returns false with error filled by prepare when the drawing objects cannot be made; after that
  // the result is PngWriter's. The world is only read.
  bool write(const World& world, const std::string& path, std::string& error) override {
    // Each side falls back on its own: a width of 0 with a height of 600 gives the window's width
    // by 600.
    const int w = width_ > 0 ? width_ : world.viewport().windowWidth();
    const int h = height_ > 0 ? height_ : world.viewport().windowHeight();
    if (!prepare(w, h, error)) return false;
    // Built from the picture's size, not taken from the world, so a given size gets its own
    // letterboxing.
    const Viewport viewport(w, h);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    // The previous write left the clip on the canvas, and the kept renderer still holds it. It has
    // to go before the bars are drawn.
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_RenderClear(renderer_.get());
    // The scene is recorded before anything is painted because the commands are needed twice: once
    // for the bars, then for the canvas.
    RecordedFrame frame;
    SceneDrawer::draw(world, frame, viewport);
    SdlPainter painter(renderer_.get(), *text_, *shapes_);
    LetterboxBars(frame.commands(), viewport).draw(painter, renderer_.get(), nullptr);
    const SDL_Rect clip = LetterboxBars::canvasPixels(viewport);
    // From here on, a command that reaches past the canvas is cut at its edge and cannot paint
    // over the bars.
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    for (const PaintCommand& command : frame.commands()) painter.draw(command);
    // SDL may hold draw calls in a queue. Presenting carries them out, so it must come before the
    // pixels are read.
    SDL_RenderPresent(renderer_.get());
    SDL_Surface* s = surface_.get();
    // Some surfaces have valid pixels only while locked. The result is kept in ok so that the
    // unlock below runs whether or not the file was written.
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    // The pitch is the bytes from one row to the next, which may exceed width times 4, so rows
    // must be stepped by it and not by the width.
    const bool ok = PngWriter::write(path, s->w, s->h, static_cast<const uint8_t*>(s->pixels),
                                     static_cast<size_t>(s->pitch), error);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return ok;
  }

 private:
  // Makes the drawing objects for a w by h picture, or keeps those there are when the size is the
  // same. On failure it sets error and leaves all four members empty, so the next write tries
  // again from the start.
  bool prepare(int w, int h, std::string& error) {
    if (surface_ && surface_->w == w && surface_->h == h) return true;
    // Text and shapes were made with the old renderer, and that renderer draws into the old
    // surface, so they go in this order before the surface is replaced.
    shapes_.reset();
    text_.reset();
    renderer_.reset();
    // RGBA in memory order on every machine, as PNG wants it.
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface_) {
      error = std::string("cannot create the picture: ") + SDL_GetError();
      return false;
    }
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
      error = std::string("cannot create the software renderer: ") + SDL_GetError();
      // Without this the next call at the same size would find a matching surface and return true
      // with no renderer.
      surface_.reset();
      return false;
    }
    // Makes fills and lines with an alpha below 255 mix with what is under them; SDL's default
    // overwrites it.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    const FontFiles fonts = FontLocator::find();
    // Only the bold font is required here; the regular path is passed on to SdlText as found.
    if (fonts.bold.empty()) {
      error = std::string("the font ") + FontLocator::kBoldName + " was not found (install fonts-dejavu-core)";
      renderer_.reset();
      surface_.reset();
      return false;
    }
    text_ = std::make_unique<SdlText>(renderer_.get(), fonts.bold, fonts.regular);
    if (!text_->ok()) {
      // The message is copied out before text_, which supplies it, is destroyed.
      error = text_->error();
      text_.reset();
      renderer_.reset();
      surface_.reset();
      return false;
    }
    shapes_ = std::make_unique<ShapeTextures>(renderer_.get());
    return true;
  }

  int width_, height_;
  // Members are destroyed in reverse order of declaration: shapes, text, renderer, surface. Moving
  // these lines would let the renderer outlive its surface or the text outlive its renderer.
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  std::unique_ptr<SdlText> text_;
  std::unique_ptr<ShapeTextures> shapes_;
};
}  // namespace

// Makes no SDL call itself: the surface, renderer and fonts wait for the first write, and so do
// their errors.
std::unique_ptr<Screenshotter> makeSoftwareScreenshotter(int width, int height) {
  return std::make_unique<SoftwareScreenshotter>(width, height);
}

}  // namespace ww
