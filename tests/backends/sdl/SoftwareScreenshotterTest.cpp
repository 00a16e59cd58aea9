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

// The bars around the letterboxed canvas continue what covers the whole canvas: its backdrop, and
// any plain veil over it; black where there is no opaque backdrop.
TEST_F(SoftwareScreenshotterTest, TheBarsContinueTheBackdropOfAWiderOrTallerPicture) {
  struct Case {
    const char* what;
    int width, height;
    int barX, barY;  // a pixel in a bar
    bool backdrop;   // the red background is shown
    float veil;      // the alpha of a black veil over the whole canvas (0: none)
    uint32_t bar;    // RGBA
  };
  const Case cases[] = {
      {"a wide picture, the backdrop at the side", 1000, 960, 10, 480, true, 0, 0xFF0000FFu},
      {"a tall picture, the backdrop above and below", 540, 1400, 270, 20, true, 0, 0xFF0000FFu},
      {"the veil over the backdrop darkens the bars too", 1000, 960, 990, 100, true, 0.5f, 0x800000FFu},
      {"no backdrop: black bars", 1000, 960, 10, 480, false, 0, 0x000000FFu},
      {"a veil and no backdrop: black bars", 1000, 960, 10, 480, false, 0.5f, 0x000000FFu},
  };
  GameObject& veil = t.world().create("veil");
  veil.setSize({1080, 1920});
  Image& veilImage = veil.add<Image>();
  for (const Case& c : cases) {
    t.world().find("background")->get<Image>()->setEnabled(c.backdrop);
    veilImage.color = Color{0, 0, 0, c.veil};
    const DecodedPng png = shoot(c.width, c.height);
    ASSERT_TRUE(png.ok) << png.error;
    const uint32_t got = png.pixel(c.barX, c.barY);
    for (int shift : {24, 16, 8})
      EXPECT_NEAR(static_cast<int>(got >> shift & 0xFF), static_cast<int>(c.bar >> shift & 0xFF), 2)
          << c.what << ": got " << std::hex << got;
    if (c.veil == 0) {
      EXPECT_EQ(png.pixel(c.width / 2, c.height / 2), 0xFFFFFFFFu) << c.what << ": the square in the middle";
    }
  }
}

TEST_F(SoftwareScreenshotterTest, AnUnwritablePathIsAOneLineError) {
  std::string error;
  EXPECT_FALSE(makeSoftwareScreenshotter()->write(t.world(), "/nonexistent-dir/shot.png", error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

}  // namespace
}  // namespace ww::test
#endif
