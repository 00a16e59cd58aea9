#include "backends/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "backends/sdl/FontLocator.h"
#include "backends/sdl/KeyMap.h"
#include "backends/sdl/SdlPainter.h"
#include "platform/World.h"

namespace ww {

namespace {
bool isSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// The window is never made smaller than 360 x 640, where every text still reads. A browser's page is
// as big as the browser makes it: a canvas held bigger than the page would be squeezed into it, so
// there the picture scales down with the page instead.
#ifdef __EMSCRIPTEN__
constexpr bool kHoldsMinimumSize = false;
#else
constexpr bool kHoldsMinimumSize = true;
#endif

// The grey of the back buffer's n-th mark: 1 to 250 and round again, so two frames in turn never
// share one (a window resized at every frame goes on marking).
int markLevel(int mark) { return 1 + (mark - 1) % 250; }
}  // namespace

SdlWindow::~SdlWindow() {
  painter_.reset();
  frames_.reset();
  shapes_.reset();
  text_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::open(const Options& options, std::string& error) {
  const FontFiles fonts = FontLocator::find();
  if (fonts.bold.empty()) {
    error = std::string("the font ") + FontLocator::kBoldName + " was not found (install fonts-dejavu-core)";
    return false;
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Without a display SDL falls back to a driver that shows nothing: a game no one can see would
  // spin on, holding the data directory. A driver asked for by name (SDL_VIDEODRIVER) is taken.
  const bool driverAsked = isSet("SDL_VIDEODRIVER");
#ifndef __EMSCRIPTEN__
  if (!driverAsked && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
    error = "there is no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)";
    return false;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driverAsked && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    error = std::string("there is no display to open a window on (SDL found only its ") + driver + " video driver)";
    return false;
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  if (kHoldsMinimumSize) SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
  const Uint32 vsyncFlag = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, vsyncFlag);
  if (!renderer_) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    rendererName_ = info.name;
    // The software renderer says it has vsync on a window surface, but its presents do not wait.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && rendererName_ != "software";
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  text_ = std::make_unique<SdlText>(renderer_, fonts.bold, fonts.regular);
  if (!text_->ok()) {
    error = text_->error();
    return false;
  }
  shapes_ = std::make_unique<ShapeTextures>(renderer_);
  frames_ = std::make_unique<RetainedFrame>(renderer_, *text_, *shapes_);
  painter_ = std::make_unique<SdlPainter>(renderer_, *text_, *shapes_);
  // Full screen from the start as F11 makes it (see toggleFullscreen): a window created full screen
  // on a display without a window manager keeps its own size while SDL draws for the display's.
  // After the renderer, which may make the window anew.
  if (options.fullscreen) toggleFullscreen();
  return true;
}

int SdlWindow::pixelWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlWindow::pixelHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

Vec2 SdlWindow::toPixels(int x, int y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const float sx = static_cast<float>(pixelWidth()) / static_cast<float>(std::max(ww, 1));
  const float sy = static_cast<float>(pixelHeight()) / static_cast<float>(std::max(wh, 1));
  return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

// SDL takes full screen for granted: it sizes its window to the display whether or not a window
// manager honours the request, and back again it keeps the display's size. On a display without
// a window manager the window then stays as it was while SDL draws for another size, a picture
// that looks frozen until something resizes the window. So the window is also moved and sized by
// hand, which a bare X server does at once and a window manager does anyway: onto the display on
// the way in, back where it was on the way out.
void SdlWindow::toggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (full) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    return;
  }
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) == 0) {
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
  }
  SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The minimum size is a hint to the window manager; without one (or with one that ignores it) a
// window made smaller is put back to the minimum here.
void SdlWindow::keepMinimumSize(int width, int height) {
  if (!kHoldsMinimumSize || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
  if (width >= kMinimumWidth && height >= kMinimumHeight) return;
  SDL_SetWindowSize(window_, std::max(width, kMinimumWidth), std::max(height, kMinimumHeight));
}

SdlWindow::Input SdlWindow::pollEvents() {
  Input input;
  SDL_Event e;
  using Kind = PointerEvent::Kind;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        input.quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) keepMinimumSize(e.window.data1, e.window.data2);
        // Shown again, uncovered or resized: what was on screen may be gone.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          redrawWhole_ = true;
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.back = true;
        if (e.key.keysym.sym == SDLK_F11) toggleFullscreen();
        if (const auto key = gameKey(e.key.keysym.sym, e.key.keysym.mod)) input.keys.push_back(*key);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseHeld_ = true;
        pacer_.push({Kind::Down, toPixels(e.button.x, e.button.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseHeld_ = false;
        pacer_.push({Kind::Up, toPixels(e.button.x, e.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        pacer_.push({Kind::Move, toPixels(e.motion.x, e.motion.y)});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const Vec2 at{e.tfinger.x * static_cast<float>(pixelWidth()), e.tfinger.y * static_cast<float>(pixelHeight())};
        const long long id = static_cast<long long>(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN && finger_ == kNoFinger) {
          finger_ = id;
          pacer_.push({Kind::Down, at});
        } else if (id == finger_) {
          if (e.type == SDL_FINGERUP) finger_ = kNoFinger;
          pacer_.push({e.type == SDL_FINGERUP ? Kind::Up : Kind::Move, at});
        }
        break;
      }
      case SDL_RENDER_TARGETS_RESET:
        redrawWhole_ = true;
        break;
      case SDL_RENDER_DEVICE_RESET:
        // Every texture is gone with the device; they are made again as they are drawn.
        text_->dropTextures();
        shapes_->clear();
        redrawWhole_ = true;
        break;
      default:
        break;
    }
  }
  return input;
}

size_t SdlWindow::cachedTextureBytes() const { return text_->cachedBytes() + shapes_->bytes(); }

void SdlWindow::sweepCachesOfTheLastScene(const World& world) {
  if (world.framesInScene() < framesInScene_) {  // a scene was built since the last draw
    textMark_ = text_->useMark();
    shapeMark_ = shapes_->useMark();
    sweepPending_ = true;
  }
  framesInScene_ = world.framesInScene();
  if (!sweepPending_ || framesInScene_ < kSweepAfterFrames) return;
  text_->dropUnusedSince(textMark_);
  shapes_->dropUnusedSince(shapeMark_);
  sweepPending_ = false;
}

bool SdlWindow::draw(const World& world) {
  const int width = pixelWidth(), height = pixelHeight();
  if (width != drawnWidth_ || height != drawnHeight_) {
    shapes_->clear();  // made again at the sizes the new window needs
    drawnWidth_ = width;
    drawnHeight_ = height;
    redrawWhole_ = true;
    markPending_ = false;  // a new drawable: the last frame's mark says nothing about it
  }
  if (markPending_) checkBackBuffer();
  sweepCachesOfTheLastScene(world);
  const RetainedFrame::Drawn drawn =
      frames_->draw(world, Viewport(width, height), redrawWhole_, backBuffer_ == BackBuffer::Kept);
  presented_ = drawn != RetainedFrame::Drawn::Nothing || backBuffer_ == BackBuffer::Unknown;
  if (!presented_) return false;
  redrawWhole_ = false;
  if (backBuffer_ == BackBuffer::Unknown) markBackBuffer();
  SDL_RenderPresent(renderer_);
  return true;
}

// Over the first frames the bottom-left pixel is marked with a different near-black each frame (no
// eye sees it), and read back at the start of the next frame, before anything is drawn: the back
// buffer must still hold the last frame's mark. Read then, not right after the present, because a
// driver may hand the buffer on, swap it or clear it only once the frame has left (WebGL clears its
// drawing buffer after the browser has shown it). A driver that fails once has every changed frame
// drawn whole.
void SdlWindow::markBackBuffer() {
  ++marksMade_;
  const SDL_Rect corner = markedCorner();
  SDL_RenderSetClipRect(renderer_, nullptr);
  const float grey = static_cast<float>(markLevel(marksMade_)) / 255;
  SdlPainter(renderer_, *text_, *shapes_).fillOpaque(corner, Color{grey, grey, grey, 1});
  markPending_ = true;
}

// The bottom-left pixel, not the top-left: on the X server a window can be resized before SDL hears
// of it, and Mesa's buffers already have the new size while SDL reads rows counted from the bottom
// of the size it knows (OpenGL's rows run upwards). The bottom row is there at every size; a row near
// the top of a window just made smaller is read past the end of the driver's buffer, which took the
// game down.
SDL_Rect SdlWindow::markedCorner() const { return {0, std::max(pixelHeight(), 1) - 1, 1, 1}; }

void SdlWindow::takeBackBufferAsKept(bool kept) {
  backBuffer_ = kept ? BackBuffer::Kept : BackBuffer::Lost;
  markPending_ = false;
}

void SdlWindow::checkBackBuffer() {
  markPending_ = false;
  Uint32 pixel = 0;
  const SDL_Rect corner = markedCorner();
  const Uint32 mark = static_cast<Uint32>(markLevel(marksMade_));
  const bool kept = SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) == 0 &&
                    (pixel & 0xFFFFFFu) == (mark << 16 | mark << 8 | mark);
  if (!kept) {
    backBuffer_ = BackBuffer::Lost;
  } else if (++marksKept_ >= kBackBufferMarks) {
    backBuffer_ = BackBuffer::Kept;
  }
  // The mark is still in the corner: this frame is drawn whole.
  redrawWhole_ = true;
}

bool SdlWindow::readPixels(std::vector<uint8_t>& rgba) const {
  const int w = pixelWidth(), h = pixelHeight();
  rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  return keepsBackBuffer() && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
}

void SdlWindow::waitForNextFrame() {
  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::microseconds(16667);
  const auto now = Clock::now();
  if (presented_ && vsync_) {
    nextFrame_ = now + kFrame;
    return;
  }
  if (nextFrame_ + kFrame < now) nextFrame_ = now;  // fallen behind: count from now
  std::this_thread::sleep_until(nextFrame_);
  nextFrame_ += kFrame;
}

}  // namespace ww
