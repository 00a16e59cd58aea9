#ifdef WORDWHEEL_HAVE_SDL
// The window's drawing on a real X server (an Xvfb of the test's own, Mesa's GL): a frame that
// changes nothing presents nothing (also where the driver clears its buffer), what is on screen after frames drawn in part is exactly the
// frame drawn whole (also where the driver clears its buffer between frames, as WebGL does), and
// the GPU draws the screens as the software screenshots show them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "backends/ScratchDir.h"
#include "backends/sdl/FrameKit.h"
#include "backends/sdl/PngDecoder.h"
#include "backends/sdl/SdlWindow.h"
#include "backends/sdl/SoftwareScreenshotter.h"
#include "support/GameHarness.h"
#include "support/XvfbDisplay.h"

namespace ww::test {

namespace {

// A second window on the same GPU that draws every frame whole: what the game's window must show.
class WholeFrames {
 public:
  WholeFrames() {
    window_ = SDL_CreateWindow("whole", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    kit_ = std::make_unique<FrameKit>(renderer_);
  }
  ~WholeFrames() {
    kit_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }
  bool ok() const { return kit_->ok(); }
  std::vector<uint8_t> draw(const World& world) {
    kit_->frames->draw(world, world.viewport(), true);
    std::vector<uint8_t> rgba(540 * 960 * 4);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), 540 * 4);
    return rgba;
  }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameKit> kit_;
};

class WindowDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!display.ok()) GTEST_SKIP() << display.why();
    ::setenv("SDL_RENDER_VSYNC", "0", 1);
    std::string error;
    ASSERT_TRUE(window.open({}, error)) << error;
    if (window.rendererName() == "software") GTEST_SKIP() << "no GPU renderer here";
    game.store.setInt("unlock", 171);
    game.start();
    game.world().viewport().resize(window.pixelWidth(), window.pixelHeight());
    // The first frames present whole while the window learns whether its back buffer is kept.
    for (int i = 0; i < 8; ++i) frame();
  }
  bool frame() {
    game.frames(1);
    window.pollEvents();
    const bool presented = window.draw(game.world());
    if (clearsBetweenFrames) showAndClear(presented);
    return presented;
  }
  // What a driver that clears its buffer once a frame is shown does (WebGL, once the browser has
  // composited it): the frame just presented is what the player sees, then the buffer is black.
  void showAndClear(bool presented) {
    SDL_Renderer* renderer = window.renderer();
    if (presented) {
      seen.assign(540 * 960 * 4, 0);
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, seen.data(), 540 * 4);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderFlush(renderer);
  }

  // Frame by frame through the packs opening, a level coming in, a drag and its word let go: what
  // the player sees is, byte for byte, each frame drawn whole on a second window.
  void expectEachFrameOnScreenAsDrawnWhole() {
    WholeFrames whole;
    ASSERT_TRUE(whole.ok());
    const auto check = [&](const char* step, int frames) {
      for (int i = 0; i < frames; ++i) {
        frame();
        std::vector<uint8_t> rgba = seen;
        if (!clearsBetweenFrames) {
          ASSERT_TRUE(window.readPixels(rgba));
        }
        ASSERT_TRUE(rgba == whole.draw(game.world())) << step << ", frame " << i;
      }
    };
    game.tap("levelselection");
    check("the packs opening", 20);
    game.store.setInt("level", 170);
    game.loadScene("GamePlay");
    check("level 171 coming in", 40);
    PointerDriver& pointer = game.pointer();
    pointer.pointerTo(game.object("CTextBox1"));
    pointer.press();
    for (int k : {2, 3, 4}) {
      pointer.pointerTo(game.object("CTextBox" + std::to_string(k)));
      check("the trail following the pointer", 5);
    }
    pointer.release();
    check("the word let go", 30);
  }

  XvfbDisplay display;
  SdlWindow window;
  GameHarness game;
  bool clearsBetweenFrames = false;
  std::vector<uint8_t> seen;  // on a clearing driver: the last frame presented, as the player sees it
};

class ClearingDriver : public WindowDrawing {
 protected:
  ClearingDriver() { clearsBetweenFrames = true; }
};

// A new scene frees what the last one drew and it does not, once it has run a couple of seconds;
// what it draws after that is still, byte for byte, the frame drawn whole.
TEST_F(WindowDrawing, TheLastScenesLabelsAndShapesAreFreedOnceTheNewSceneHasRunAWhile) {
  game.store.setInt("level", 170);
  game.loadScene("GamePlay");
  for (int i = 0; i < 20; ++i) frame();
  const size_t withTheMenus = window.cachedTextureBytes();
  for (long i = 20; i <= SdlWindow::kSweepAfterFrames; ++i) frame();
  const size_t swept = window.cachedTextureBytes();
  EXPECT_LT(swept, withTheMenus);
  EXPECT_GT(swept, 0u) << "what the level shows is kept";
  WholeFrames whole;
  ASSERT_TRUE(whole.ok());
  PointerDriver& pointer = game.pointer();
  pointer.pointerTo(game.object("CTextBox1"));
  pointer.press();
  for (int k : {2, 3}) {
    pointer.pointerTo(game.object("CTextBox" + std::to_string(k)));
    for (int i = 0; i < 5; ++i) {
      frame();
      std::vector<uint8_t> rgba;
      ASSERT_TRUE(window.readPixels(rgba));
      ASSERT_TRUE(rgba == whole.draw(game.world())) << "letter " << k << ", frame " << i;
    }
  }
  pointer.release();
}

TEST_F(WindowDrawing, TheMenuLeftAlonePresentsNothing) {
  EXPECT_TRUE(window.keepsBackBuffer()) << "Mesa keeps the back buffer between presents";
  game.waitSeconds(1);
  frame();
  for (int i = 0; i < 60; ++i) ASSERT_FALSE(frame()) << "frame " << i << " presented";
  game.tap("levelselection");
  EXPECT_TRUE(frame()) << "a change is drawn the frame it happens";
}

TEST_F(WindowDrawing, WhatIsOnScreenIsTheFrameDrawnWhole) {
  ASSERT_TRUE(window.keepsBackBuffer());
  expectEachFrameOnScreenAsDrawnWhole();
}

// The frame shown stays on screen when nothing is presented, so a still menu costs nothing here too.
TEST_F(ClearingDriver, TheMenuLeftAlonePresentsNothingEither) {
  EXPECT_FALSE(window.keepsBackBuffer());
  game.waitSeconds(1);
  frame();
  for (int i = 0; i < 60; ++i) ASSERT_FALSE(frame()) << "frame " << i << " presented";
  game.tap("levelselection");
  EXPECT_TRUE(frame()) << "a change is drawn the frame it happens";
}

TEST_F(ClearingDriver, IsSeenToAndEveryChangedFrameIsDrawnWhole) {
  EXPECT_FALSE(window.keepsBackBuffer()) << "the buffer is cleared after each frame is shown";
  expectEachFrameOnScreenAsDrawnWhole();
}

TEST_F(WindowDrawing, TheGpuDrawsTheScreensAsTheScreenshotsShowThem) {
  ASSERT_TRUE(window.keepsBackBuffer());
  ScratchDir dir;
  const auto compare = [&](const char* screen) {
    std::vector<uint8_t> shown;
    ASSERT_TRUE(window.readPixels(shown));
    std::string error;
    const std::string path = dir.file(std::string(screen) + ".png");
    ASSERT_TRUE(makeSoftwareScreenshotter(540, 960)->write(game.world(), path, error)) << error;
    const DecodedPng shot = readPng(path);

    ASSERT_TRUE(shot.ok) << shot.error;
    // Edges are filtered a little differently; anything else shows as many pixels far apart.
    int far = 0;
    double total = 0;
    for (int y = 0; y < 960; ++y)
      for (int x = 0; x < 540; ++x) {
        const uint32_t p = shot.pixel(x, y);
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
          const int a = shown[static_cast<size_t>(y * 540 + x) * 4 + static_cast<size_t>(c)];
          const int b = static_cast<int>(p >> (24 - 8 * c) & 0xFF);
          worst = std::max(worst, std::abs(a - b));
        }
        far += worst > 48;
        total += worst;
      }
    EXPECT_LT(far, 540 * 960 / 100) << screen << ": pixels far from the screenshot's";
    EXPECT_LT(total / (540 * 960), 2.0) << screen << ": the mean difference";
  };
  game.waitSeconds(1);
  frame();
  compare("main menu");
  game.store.setInt("level", 170);
  game.loadScene("GamePlay");
  game.waitSeconds(1.5);
  ASSERT_TRUE(game.drag("ROAD"));
  game.waitSeconds(1);
  PointerDriver& pointer = game.pointer();
  pointer.pointerTo(game.object("CTextBox2"));
  pointer.press();
  game.frames(4);
  pointer.pointerTo(game.object("CTextBox4"));
  game.frames(4);
  frame();
  compare("level 171 mid-drag");
}

}  // namespace
}  // namespace ww::test
#endif
