/*
 * Walks the game to a screen in a GameHarness, asks BackKey::target which object the Back key
 * stands for there, and taps that object through the pointer. The target is looked up from the
 * world on every press, so it follows whatever is showing.
 */
#ifdef WORDWHEEL_HAVE_SDL
#include "backends/sdl/BackKey.h"

#include <gtest/gtest.h>

#include "support/GameHarness.h"

namespace ww::test {
namespace {

// Escape taps the target through the pointer, as the window does.
void pressBack(GameHarness& game) {
  GameObject* target = BackKey::target(game.world());
  // A fatal assertion leaves only this helper, not the calling test, whose later expectations
  // still run without the tap.
  ASSERT_NE(target, nullptr);
  game.pointer().tap(*target);
}

TEST(BackKeyTest, OnTheMainMenuItDoesNothing) {
  GameHarness game;
  game.start();
  EXPECT_EQ(BackKey::target(game.world()), nullptr);
}

TEST(BackKeyTest, OnTheGameScreenItPausesAndThenResumes) {
  GameHarness game;
  game.start();
  game.tap("play");
  game.waitSeconds(1);
  ASSERT_EQ(game.world().sceneName(), "GamePlay");
  pressBack(game);
  EXPECT_TRUE(game.active("PauseDialog"));
  pressBack(game);
  // The dialog is checked directly after the press that opens it, but its closing is given two
  // frames.
  game.frames(2);
  EXPECT_FALSE(game.active("PauseDialog"));
}

TEST(BackKeyTest, InTheShopItClosesTheShop) {
  GameHarness game;
  game.start();
  game.tap("play");
  game.waitSeconds(1);
  game.tap("ShopButton");
  game.frames(2);
  ASSERT_TRUE(game.active("Shop"));
  pressBack(game);
  game.frames(2);
  EXPECT_FALSE(game.active("Shop"));
}

TEST(BackKeyTest, OnTheRewardSceneItGoesBackToTheMenus) {
  GameHarness game;
  game.start();
  game.loadScene("DailyRewardsExampleCanvas");
  pressBack(game);
  game.waitSeconds(1);
  EXPECT_EQ(game.world().sceneName(), "levelSelection");
}

}  // namespace
}  // namespace ww::test
#endif
