#ifdef WORDWHEEL_HAVE_SDL
#include "backends/sdl/SoftwareScreenshotter.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "backends/ScratchDir.h"
#include "backends/sdl/PngDecoder.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "support/TestWorld.h"

namespace ww::test {
namespace {

// A red canvas with a white square in the middle and a black word near the top.
class SoftwareScreenshotterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World& w = t.world();
    GameObject& background = w.create("background");
    background.setSize({1080, 1920});
    background.add<Image>().color = Color::red();
    GameObject& square = w.create("square");
    square.setSize({200, 200});
    square.add<Image>().color = Color::white();
    GameObject& word = w.create("word");
    word.setLocalPosition({0, 700, 0});
    word.setSize({1000, 200});
    word.add<Label>("WORDWHEEL", 120).color = Color{0, 0, 0, 1};
  }
  DecodedPng shoot(int width = 0, int height = 0) {
    std::string error;
    const std::string path = dir.file("shot.png");
    EXPECT_TRUE(makeSoftwareScreenshotter(width, height)->write(t.world(), path, error)) << error;
    return readPng(path);
  }

  ScratchDir dir;
  TestWorld t;
};

TEST_F(SoftwareScreenshotterTest, DrawsTheSceneWithNoDisplayAtTheWindowSize) {
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  const DecodedPng png = shoot();
  ASSERT_TRUE(png.ok) << png.error;
  EXPECT_EQ(png.width, 540);
  EXPECT_EQ(png.height, 960);
  EXPECT_EQ(png.pixel(270, 480), 0xFFFFFFFFu) << "the white square in the middle";
  EXPECT_EQ(png.pixel(20, 900), 0xFF0000FFu) << "the red background";
  int dark = 0;
  for (int x = 0; x < 540; ++x)
    for (int y = 80; y < 200; ++y) dark += (png.pixel(x, y) >> 24) < 64;
  EXPECT_GT(dark, 500) << "the word is drawn in black";
}

TEST_F(SoftwareScreenshotterTest, AWiderPictureIsLetterboxed) {
  const DecodedPng png = shoot(1000, 960);
  ASSERT_TRUE(png.ok) << png.error;
  EXPECT_EQ(png.pixel(10, 480), 0x000000FFu) << "black bar at the side";
  EXPECT_EQ(png.pixel(500, 900), 0xFF0000FFu);
}

TEST_F(SoftwareScreenshotterTest, AnUnwritablePathIsAOneLineError) {
  std::string error;
  EXPECT_FALSE(makeSoftwareScreenshotter()->write(t.world(), "/nonexistent-dir/shot.png", error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

}  // namespace
}  // namespace ww::test
#endif
