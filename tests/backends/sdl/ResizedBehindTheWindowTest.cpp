#ifdef WORDWHEEL_HAVE_SDL
// The window resized on the X server before SDL has heard of it, while the window is still finding
// out over its first frames whether the driver keeps its back buffer. Mesa sizes its buffers from
// the X server's word, so for a frame or so SDL's size and the driver's differ; the window must go on
// drawing through that (reading its mark from a row the driver's smaller buffer lacks took the game
// down when a player shrank the window right after it opened). Skipped without Xvfb, xdotool or a
// GPU renderer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "backends/sdl/SdlWindow.h"
#include "support/GameHarness.h"
#include "support/XvfbDisplay.h"

namespace ww::test {

namespace {

class ResizedBehindTheWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!display.ok()) GTEST_SKIP() << display.why();
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    ::setenv("SDL_RENDER_VSYNC", "0", 1);
    std::string error;
    ASSERT_TRUE(window.open({}, error)) << error;
    if (window.rendererName() == "software") GTEST_SKIP() << "no GPU renderer here";
    // The only window on this display by that name (SDL has made it anew for its renderer by now).
    xWindow = XvfbDisplay::xdotoolSays("search --name '^Wordwheel$'");
    ASSERT_EQ(xWindow.find('\n'), xWindow.size() - 1) << "windows: " << xWindow;
    xWindow.pop_back();
    game.start();
  }

  bool frame() {
    game.frames(1);
    window.pollEvents();
    game.world().viewport().resize(window.pixelWidth(), window.pixelHeight());
    return window.draw(game.world());
  }

  // Resizes the window on the X server and returns once the server has done it; SDL's own events
  // about it are not polled.
  void resizeOnTheServer(int width, int height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    ASSERT_EQ(std::system(("xdotool windowsize " + xWindow + " " + std::to_string(width) + " " +
                           std::to_string(height) + " >/dev/null 2>&1")
                              .c_str()),
              0);
    ASSERT_NE(XvfbDisplay::xdotoolSays("getwindowgeometry " + xWindow).find("Geometry: " + size + "\n"), std::string::npos);
  }

  XvfbDisplay display;
  SdlWindow window;
  GameHarness game;
  std::string xWindow;
};

TEST_F(ResizedBehindTheWindow, AWindowShrunkBeforeSdlHearsOfItGoesOnDrawing) {
  ASSERT_TRUE(frame()) << "the first frame presents, marked for the back buffer check";
  ASSERT_FALSE(window.keepsBackBuffer()) << "the check is still under way";
  // A long thin strip: the driver's new buffer holds a single row, far fewer than SDL still thinks.
  resizeOnTheServer(4000, 1);
  EXPECT_TRUE(window.draw(game.world())) << "drawn at the size SDL still knows, into the driver's smaller buffer";
  // Once SDL hears of the new size the window is held at its minimum height and drawn there.
  for (int i = 0; i < 1000 && window.pixelHeight() != SdlWindow::kMinimumHeight; ++i) frame();
  EXPECT_EQ(window.pixelWidth(), 4000);
  EXPECT_EQ(window.pixelHeight(), SdlWindow::kMinimumHeight);
  EXPECT_TRUE(frame());
}

}  // namespace
}  // namespace ww::test

#endif
