#ifdef WORDWHEEL_HAVE_SDL
// With motion turned down (the saved setting, or the browser's wish), a found word's letters are in
// their boxes in the frame after the release, and the boxes look the same 50 ms and 600 ms after
// it, pixel for pixel; with motion the letters are still on their way at 50 ms.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "backends/ScratchDir.h"
#include "backends/sdl/PngDecoder.h"
#include "backends/sdl/SoftwareScreenshotter.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

struct Shots {
  DecodedPng early, late;
  PixelRect boxes;
  bool lettersInTheBoxesAtOnce = true;
};

// Level 1 from the menu; O-R dragged; screenshots 50 ms and 600 ms after the release.
Shots shootTheFirstWord(const std::function<void(GameHarness&)>& turnDown, ScratchDir& dir) {
  GameHarness game;
  turnDown(game);
  game.start();
  game.tap("play");
  game.waitSeconds(1);
  game.drag("OR");  // the release, then one frame
  Shots shots;
  GameObject& panel = game.object("lessthensix/#0");
  for (size_t k = 0; k < panel.childCount(); ++k) {
    const GameObject& tile = *panel.child(k)->child(0);
    shots.lettersInTheBoxesAtOnce = shots.lettersInTheBoxesAtOnce && tile.get<Image>()->enabled() &&
                                    tile.get<Label>()->drawnText() == tile.get<Label>()->text;
  }
  // Both boxes of the word, and a margin for a pop that draws them larger.
  const PixelRect first = game.world().drawnRect(*panel.child(0));
  const PixelRect last = game.world().drawnRect(*panel.child(panel.childCount() - 1));
  shots.boxes = {first.x - 10, first.y - 10, last.x + last.w - first.x + 20, first.h + 20};
  auto shoot = [&](const char* name) {
    std::string error;
    EXPECT_TRUE(makeSoftwareScreenshotter()->write(game.world(), dir.file(name), error)) << error;
    return readPng(dir.file(name));
  };
  game.frames(2);  // 50 ms after the release
  shots.early = shoot("early.png");
  game.frames(33);  // 600 ms
  shots.late = shoot("late.png");
  return shots;
}

int differingPixels(const Shots& shots) {
  int differ = 0;
  const int x0 = std::max(0, static_cast<int>(shots.boxes.x)), y0 = std::max(0, static_cast<int>(shots.boxes.y));
  const int x1 = std::min(shots.early.width, static_cast<int>(shots.boxes.x + shots.boxes.w));
  const int y1 = std::min(shots.early.height, static_cast<int>(shots.boxes.y + shots.boxes.h));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) differ += shots.early.pixel(x, y) != shots.late.pixel(x, y);
  return differ;
}

TEST(ReducedMotionScreenshots, AFoundWordIsInItsBoxesAtOnceAndStaysStill) {
  struct Case {
    const char* how;
    std::function<void(GameHarness&)> turnDown;
  };
  const std::vector<Case> cases{
      {"the saved setting", [](GameHarness& g) { g.store.setInt("reducedMotion", 1); }},
      {"the browser's prefers-reduced-motion", [](GameHarness& g) { g.screen.setPrefersReducedMotion(true); }},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    const Shots shots = shootTheFirstWord(c.turnDown, dir);
    ASSERT_TRUE(shots.early.ok && shots.late.ok) << c.how << ": " << shots.early.error << shots.late.error;
    EXPECT_TRUE(shots.lettersInTheBoxesAtOnce) << c.how;
    EXPECT_EQ(differingPixels(shots), 0) << c.how;
  }
}

TEST(ReducedMotionScreenshots, WithMotionTheLettersAreStillOnTheirWayAt50Ms) {
  ScratchDir dir;
  const Shots shots = shootTheFirstWord([](GameHarness&) {}, dir);
  ASSERT_TRUE(shots.early.ok && shots.late.ok) << shots.early.error << shots.late.error;
  EXPECT_FALSE(shots.lettersInTheBoxesAtOnce);
  EXPECT_GT(differingPixels(shots), 500);
}

}  // namespace
}  // namespace ww::test
#endif
