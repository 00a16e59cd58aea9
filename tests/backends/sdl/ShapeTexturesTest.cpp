/*
 * Checks a cache of disc and ring textures drawn through SDL's software renderer, so no display is
 * needed. The fixture makes a small surface, a renderer on it and, at the first request, one cache
 * that lasts for the whole test. Counts and byte totals therefore build up from one request to the
 * next, and the order of requests decides which textures are dropped.
 */
#ifdef WORDWHEEL_HAVE_SDL
#include <SDL.h>
#include <gtest/gtest.h>

#include "backends/sdl/ShapeTextures.h"

namespace ww::test {
namespace {

class ShapeTexturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(renderer_);
  }
  void TearDown() override {
    // The order matters: the cache holds the renderer's textures, and the renderer draws into the
    // surface, so each goes before what it depends on.
    shapes_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  ShapeTextures& shapes() {
    if (!shapes_) shapes_ = std::make_unique<ShapeTextures>(renderer_);
    return *shapes_;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<ShapeTextures> shapes_;
};

TEST_F(ShapeTexturesTest, EachSizeIsMadeOnceAtTheSizeItIsDrawn) {
  const ShapeTextures::Disc a = shapes().disc(12.2f);
  ASSERT_TRUE(a.texture);
  EXPECT_EQ(a.radius, 12);
  EXPECT_EQ(a.size, 2 * (12 + ShapeTextures::kBorder));
  // 12.2 and 11.8 both round to 12, so the second request finds the first one's texture.
  EXPECT_EQ(shapes().disc(11.8f).texture, a.texture) << "the same whole-pixel radius";
  EXPECT_NE(shapes().disc(30).texture, a.texture);
  EXPECT_NE(shapes().ring(12, 3).texture, a.texture) << "a ring is not a disc";
  EXPECT_EQ(shapes().ring(12, 3).texture, shapes().ring(12, 3.1f).texture);
  // Disc 12, disc 30 and ring 12 by 3; the width of 3.1 rounds to 3 and adds nothing.
  EXPECT_EQ(shapes().count(), 3u);
}

TEST_F(ShapeTexturesTest, BigShapesShareTheLargestDisc) {
  EXPECT_EQ(shapes().disc(5000).radius, ShapeTextures::kMaxRadius);
  // 0.2 would round to 0, but the radius never falls below 1.
  EXPECT_EQ(shapes().disc(0.2f).radius, 1);
}

TEST_F(ShapeTexturesTest, TheCacheStaysWithinItsBytesAndClearEmptiesIt) {
  for (int r = 1; r <= ShapeTextures::kMaxRadius; ++r) ASSERT_TRUE(shapes().disc(static_cast<float>(r)).texture) << r;
  EXPECT_LE(shapes().bytes(), ShapeTextures::kMaxBytes);
  EXPECT_LT(shapes().count(), static_cast<size_t>(ShapeTextures::kMaxRadius)) << "the oldest made way";
  EXPECT_EQ(shapes().disc(ShapeTextures::kMaxRadius).radius, ShapeTextures::kMaxRadius) << "the newest is kept";
  shapes().clear();
  EXPECT_EQ(shapes().count(), 0u);
  EXPECT_EQ(shapes().bytes(), 0u);
}

TEST_F(ShapeTexturesTest, WhatIsNotAskedForSinceAMarkIsFreedAndTheRestKept) {
  ASSERT_TRUE(shapes().disc(40).texture);
  shapes().ring(20, 2);
  const uint64_t mark = shapes().useMark();
  const ShapeTextures::Disc kept = shapes().disc(12);
  // Asking again after the mark renews the ring's use, though it was made before it.
  EXPECT_EQ(shapes().ring(20, 2).texture, shapes().ring(20, 2).texture);
  EXPECT_EQ(shapes().count(), 3u);
  shapes().dropUnusedSince(mark);
  EXPECT_EQ(shapes().count(), 2u) << "the disc of 40 went, the ring asked for again stayed";
  const size_t ringSide = 2 * (20 + ShapeTextures::kBorder);
  // Four bytes a pixel over each square texture, border included.
  EXPECT_EQ(shapes().bytes(), static_cast<size_t>(kept.size * kept.size) * 4 + ringSide * ringSide * 4);
  EXPECT_EQ(shapes().disc(12).texture, kept.texture) << "kept, not made again";
  // A mark one past the current one is later than every use so far, so everything goes.
  shapes().dropUnusedSince(shapes().useMark() + 1);
  EXPECT_EQ(shapes().count(), 0u);
  EXPECT_EQ(shapes().bytes(), 0u);
}

}  // namespace
}  // namespace ww::test
#endif
