/*
 * Plays the script in the built program without a window, into a scratch directory, then decodes
 * each listed picture and checks that it is 540 by 960.
 */
#ifdef WORDWHEEL_HAVE_SDL
// The screenshots in docs/ come from docs/screenshots.wws; CI plays it so it keeps reaching every
// screen it photographs as the scenes change.
#include <gtest/gtest.h>

#include <cstdlib>

#include "backends/ScratchDir.h"
#include "backends/sdl/PngDecoder.h"
#include "support/BuildPaths.h"
#include "support/Files.h"

namespace ww::test {
namespace {

TEST(DocsScreenshotsTest, TheScriptReachesEveryScreenAndWritesItsPicture) {
  ScratchDir dir;
  // The order of the redirections matters: standard error joins standard output after that has
  // gone to out.txt, so a failure message below shows both.
  const std::string command = std::string(test::programPath()) + " --headless --script " + test::sourceDir() +
                              "/docs/screenshots.wws --screenshot-dir " + dir.path() + " > " + dir.file("out.txt") +
                              " 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_EQ(status, 0) << readFile(dir.file("out.txt"));
  // These names must match the ones the script gives its pictures. A picture renamed there fails
  // here until the list follows, while an extra one goes unchecked.
  for (const char* name : {"main-menu", "themes", "pack-levels", "level-one-onboarding", "shop", "house-card",
                           "small-panel-level", "complete-dialog", "six-row-level-drag", "gift-level", "gift-level-paid",
                           "four-letter-wheel", "meaning-card", "reward-scene", "hourly-bonus-ready",
                           "hourly-bonus-claimed", "theme-lagoon", "theme-meadow", "theme-dusk", "theme-ember"}) {
    const DecodedPng png = readPng(dir.file(std::string(name) + ".png"));
    ASSERT_TRUE(png.ok) << name << ": " << png.error;
    EXPECT_EQ(png.width, 540) << name;
    EXPECT_EQ(png.height, 960) << name;
  }
}

}  // namespace
}  // namespace ww::test
#endif
