// The test harness runs the game as a Program does: these pin what the other tests stand on.
#include "support/GameHarness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace ww::test {
namespace {

TEST(GameHarness, TheClockMovesWithTheFramesByExactlyTheirLength) {
  GameHarness game;
  game.start();
  const DateTime before = game.clock.now();
  game.frames(60);
  EXPECT_EQ((game.clock.now() - before).ticks(), TimeSpan::fromSeconds(1).ticks());
}

// A path that finds nothing fails the test and hands back a stand-in of the world of the moment,
// so asking again after a restart reads nothing freed.
TEST(GameHarness, AMissingObjectFailsTheTestInEveryWorldWithoutTouchingAGoneOne) {
  GameHarness game;
  game.start();
  EXPECT_NONFATAL_FAILURE(game.object("NoSuchObject"), "no object at NoSuchObject");
  game.restart();
  GameObject* standIn = nullptr;
  EXPECT_NONFATAL_FAILURE(standIn = &game.object("NoSuchObject"), "no object at NoSuchObject");
  ASSERT_NE(standIn, nullptr);
  EXPECT_EQ(&standIn->world(), &game.world());
  EXPECT_EQ(standIn->childCount(), 0u);
}

TEST(GameHarness, ARestartKeepsTheStoreAndBeginsAtTheMenuAgain) {
  GameHarness game;
  game.store.setInt("unlock", 5);
  game.start("GamePlay");
  game.restart();
  EXPECT_EQ(game.store.getInt("unlock"), 5);
  EXPECT_EQ(game.world().sceneName(), "levelSelection");
}

}  // namespace
}  // namespace ww::test
