#ifdef WORDWHEEL_HAVE_SDL
// The window game on a real X server (an Xvfb of the test's own) with a save it leaves alone (a
// directory in its place): the amber notice is drawn along the window's foot, over the game, and
// the page's build, which shows the notice in words of its own, leaves it out of the window; and
// the real window program, closed, exits 3 when progress it made is not in the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/WindowGame.h"
#include "backends/ScratchDir.h"
#include "backends/headless/HeadlessServices.h"
#include "backends/sdl/SdlWindow.h"
#include "support/BuildPaths.h"
#include "support/ChildProcess.h"
#include "support/XvfbDisplay.h"

namespace ww::test {
namespace {

class WindowSaveNotice : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!display.ok()) GTEST_SKIP() << display.why();
    std::string error;
    ASSERT_TRUE(window.open({}, error)) << error;
    std::filesystem::create_directory(dir.file(SqliteStore::kFileName));
    options.dataDir = dir.path();
  }

  // The pixel at the middle of the window's last row, as presented; nothing where the driver keeps
  // no back buffer to read (the window learns that over its first frames).
  std::vector<uint8_t> footPixel(WindowGame& game) {
    for (int i = 0; i < 12; ++i) game.frame(1.0 / 60);
    std::vector<uint8_t> rgba;
    if (!window.readPixels(rgba)) return {};
    const int width = window.pixelWidth(), height = window.pixelHeight();
    const size_t at = (static_cast<size_t>(height - 2) * width + width / 2) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2]};
  }

  XvfbDisplay display;
  SdlWindow window;
  HeadlessServices headless;
  ScratchDir dir;
  ProgramOptions options;
};

TEST_F(WindowSaveNotice, TheWindowDrawsTheNoticeOverTheGameAndThePagesBuildLeavesItOut) {
  {
    WindowGame game(options, window, headless.audio, headless.links);
    std::string error;
    ASSERT_TRUE(game.start(error)) << error;
    game.program().log().setEcho(false);
    const std::vector<Overlay*>& overlays = game.program().world().overlays();
    ASSERT_NE(std::find(overlays.begin(), overlays.end(), &game.saveNotice()), overlays.end());
    EXPECT_EQ(game.saveNotice().text(), SaveNotice::kNotSaving);
    // The notice's amber, not the game's dark blue.
    if (const std::vector<uint8_t> foot = footPixel(game); !foot.empty()) {
      EXPECT_GT(foot[0], 200) << int(foot[0]) << "," << int(foot[1]) << "," << int(foot[2]);
      EXPECT_GT(foot[1], 130);
      EXPECT_LT(foot[2], 110);
    }
    game.finish();
    EXPECT_TRUE(game.program().lostProgress());
  }
  WindowGame page(options, window, headless.audio, headless.links);
  page.drawSaveNotice(false);
  std::string error;
  ASSERT_TRUE(page.start(error)) << error;
  page.program().log().setEcho(false);
  const std::vector<Overlay*>& overlays = page.program().world().overlays();
  EXPECT_EQ(std::find(overlays.begin(), overlays.end(), &page.saveNotice()), overlays.end());
  EXPECT_EQ(page.saveNotice().text(), SaveNotice::kNotSaving) << "the page shows the same words itself";
  if (const std::vector<uint8_t> foot = footPixel(page); !foot.empty()) {
    EXPECT_LT(foot[0], 150) << "no notice drawn in the window";
  }
}

// The window program closed after its first frame (as closing the window does: the store saved
// and closed): 0 on a save it writes, 3 with one line on a save it left alone.
TEST(WindowExitStatus, IsThreeWhenTheProgressMadeIsNotSavedAndZeroWhenItIs) {
  XvfbDisplay display;
  if (!display.ok()) GTEST_SKIP() << display.why();
  ScratchDir dir;
  const std::string dataDir = dir.file("data");
  ChildProcess::Options options;
  options.errPath = dir.file("stderr.txt");
  // Under the sanitizers, the X and D-Bus libraries SDL loads keep memory to the end that is not
  // the game's.
  options.env = {"SDL_AUDIODRIVER=dummy", "WORDWHEEL_BENCH_FIRST_FRAME=1", "ASAN_OPTIONS=detect_leaks=0"};
  const std::vector<std::string> command{programPath(), "--data-dir", dataDir};

  const ChildProcess::Finished saved = ChildProcess::runToEnd(command, options);
  EXPECT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(saved.err, "");

  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir + "/" + SqliteStore::kFileName);
  const ChildProcess::Finished unsaved = ChildProcess::runToEnd(command, options);
  EXPECT_EQ(unsaved.status, 3) << unsaved.err;
  EXPECT_EQ(std::count(unsaved.err.begin(), unsaved.err.end(), '\n'), 1) << unsaved.err;
  EXPECT_NE(unsaved.err.find("is a directory, not a save file"), std::string::npos) << unsaved.err;
}

}  // namespace
}  // namespace ww::test

#endif
