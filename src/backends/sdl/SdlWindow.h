#pragma once
// The game's window: a portrait SDL2 window (540 x 960 by default, resizable, high-DPI aware) with
// a vsynced renderer, letterboxing the canvas; the one place where SDL's mouse and touch events
// become the game's pointer (the first finger down is the pointer; SDL's synthetic mouse events
// for touches are ignored, so a touch is not seen twice).
//
// Drawing costs what changed: a frame that draws the same as the one on screen presents nothing
// (whatever the driver does with its back buffer, the frame shown stays on screen), and
// where the driver keeps the back buffer between presents (checked over the first frames: each
// marks a pixel differently, and the next frame reads it back before it draws), a frame redraws
// only the rectangles that changed (RetainedFrame); elsewhere a changed frame is drawn whole.
// Frames are paced at 60 a second when vsync does not pace them (no vsync, the software renderer,
// or nothing presented).
//
//   SdlWindow window;
//   if (!window.open({}, error)) ...
//   SdlWindow::Input input = window.pollEvents();
//   window.draw(world);          // draws what changed, presents if anything did
//   window.waitForNextFrame();
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/PointerPacer.h"
#include "backends/sdl/SdlPainter.h"
#include "backends/sdl/RetainedFrame.h"
#include "backends/sdl/SdlText.h"
#include "backends/sdl/ShapeTextures.h"
#include "platform/KeyPress.h"
#include "platform/Pointer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Rect;

namespace ww {

class World;

class SdlWindow {
 public:
  static constexpr int kMinimumWidth = 360;
  static constexpr int kMinimumHeight = 640;

  struct Options {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Wordwheel";
  };
  // What the player asked of the program since the last poll, besides the pointer.
  struct Input {
    bool quit = false;  // the window was closed
    bool back = false;  // Escape (or the Android back key)
    std::vector<KeyPress> keys;  // the keys the game plays with, in the order pressed
  };

  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Starts SDL's video, opens the window and its renderer, loads the font. False with a reason.
  bool open(const Options& options, std::string& error);
  // Drains SDL's event queue; F11 toggles full screen here.
  Input pollEvents();
  // This frame's pointer events (at most one press or release; see PointerPacer).
  std::vector<PointerEvent> pointerEventsForFrame() { return pacer_.takeFrame(); }
  bool pointerHeld() const { return mouseHeld_ || finger_ != kNoFinger; }

  // The drawable size in pixels (larger than the window's size on a high-DPI screen).
  int pixelWidth() const;
  int pixelHeight() const;
  void toggleFullscreen();
  // Draws the world letterboxed into the drawable (what changed since the frame on screen) and
  // presents, or presents nothing when nothing changed. True when it presented.
  bool draw(const World& world);
  // Sleeps until a 60th of a second after the last frame began, unless its present waited for vsync.
  void waitForNextFrame();
  bool vsync() const { return vsync_; }
  const std::string& rendererName() const { return rendererName_; }
  // The driver keeps the back buffer between presents (known after the first few frames).
  bool keepsBackBuffer() const { return backBuffer_ == BackBuffer::Kept; }
  // Where the driver says whether it keeps the back buffer (WebGL, asked to keep its drawing
  // buffer, says whether it does), its word is taken: no pixel is read back over the first frames,
  // a read that waits each time for the GPU to finish the frame before.
  void takeBackBufferAsKept(bool kept);
  // The frame on screen, RGBA, where the back buffer is kept (the window tests compare it).
  bool readPixels(std::vector<uint8_t>& rgba) const;
  // The painter that draws the window, for measuring text as it is drawn (open windows only).
  Painter& painter() { return *painter_; }
  // Once a new scene has run this many frames, the labels and shapes the last one drew and this one
  // has not are freed.
  static constexpr long kSweepAfterFrames = 120;
  // The bytes the cached label and shape textures hold.
  size_t cachedTextureBytes() const;
  // The window's renderer, for tests that play a driver's part between frames.
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  static constexpr long long kNoFinger = -1;
  static constexpr int kBackBufferMarks = 4;
  enum class BackBuffer { Unknown, Kept, Lost };
  Vec2 toPixels(int x, int y) const;
  void keepMinimumSize(int width, int height);
  void markBackBuffer();
  SDL_Rect markedCorner() const;
  void checkBackBuffer();
  void sweepCachesOfTheLastScene(const World& world);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlText> text_;
  std::unique_ptr<ShapeTextures> shapes_;
  std::unique_ptr<RetainedFrame> frames_;
  std::unique_ptr<SdlPainter> painter_;
  bool redrawWhole_ = true;
  int drawnWidth_ = 0, drawnHeight_ = 0;
  BackBuffer backBuffer_ = BackBuffer::Unknown;
  int marksMade_ = 0;
  int marksKept_ = 0;
  bool markPending_ = false;  // the last frame was marked; the next one reads the mark first
  bool presented_ = false;
  long framesInScene_ = 0;  // as the world said at the last draw
  bool sweepPending_ = false;
  uint64_t textMark_ = 0, shapeMark_ = 0;
  std::chrono::steady_clock::time_point nextFrame_{};
  PointerPacer pacer_;
  struct Placement {
    int x = 0, y = 0, w = 540, h = 960;
  };
  Placement windowed_;  // where the window was before it went full screen
  bool mouseHeld_ = false;
  long long finger_ = kNoFinger;
  bool vsync_ = false;
  std::string rendererName_;
};

}  // namespace ww
