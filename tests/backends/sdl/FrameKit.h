#pragma once
// What frames are drawn with on a renderer a test made, set up as the window sets it up: the
// renderer's blending, the text, the shape textures and the retained frames.
//
//   FrameKit kit(renderer);
//   kit.frames->draw(world, world.viewport(), true);
#include <SDL.h>

#include <memory>

#include "backends/sdl/FontLocator.h"
#include "backends/sdl/RetainedFrame.h"
#include "backends/sdl/SdlPainter.h"

namespace ww::test {

struct FrameKit {
  explicit FrameKit(SDL_Renderer* renderer) {
    if (!renderer) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const FontFiles fonts = FontLocator::find();
    text = std::make_unique<SdlText>(renderer, fonts.bold, fonts.regular);
    shapes = std::make_unique<ShapeTextures>(renderer);
    frames = std::make_unique<RetainedFrame>(renderer, *text, *shapes);
    painter = std::make_unique<SdlPainter>(renderer, *text, *shapes);
  }
  bool ok() const { return text && text->ok(); }

  // Declared in the order they depend on each other, so they go in the reverse.
  std::unique_ptr<SdlText> text;
  std::unique_ptr<ShapeTextures> shapes;
  std::unique_ptr<RetainedFrame> frames;
  std::unique_ptr<SdlPainter> painter;
};

}  // namespace ww::test
