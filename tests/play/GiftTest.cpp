// The gift word of a gift level: paid once, when dragged, in both layouts.
#include <gtest/gtest.h>

#include <climits>

#include "play/LevelHandler.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

class Gift : public ::testing::Test {
 protected:
  void startLevel(int level, int giftcnt, int coins) {
    game.store.setInt("level", level);
    game.store.setInt("giftcnt", giftcnt);
    game.store.setInt("Coins", coins);
    game.start("GamePlay");
  }
  GameHarness game;
};

TEST_F(Gift, TheGiftWordPaysItsLettersTimesFiveOnce) {
  startLevel(4, 4, 60);  // AT EAT TEA: TEA is the gift word
  game.drag("TEA");
  EXPECT_TRUE(game.active("GiftAmount"));
  EXPECT_EQ(game.text("GiftAmount"), "+15");
  EXPECT_EQ(game.store.getInt("Coins"), 75);
  EXPECT_EQ(game.text("CoinsText"), "75");
  for (size_t k = 0; k < 3; ++k) EXPECT_FALSE(game.object("lessthensix/#2").child(k)->child(2)->activeSelf()) << k;
  game.drag("TEA");
  EXPECT_EQ(game.store.getInt("Coins"), 75) << "found already: nothing more";
}

TEST_F(Gift, TheGiftIsPaidWhenItsWordIsFoundNotAtCompletion) {
  startLevel(4, 4, 0);
  game.drag("TEA");
  EXPECT_EQ(game.store.getInt("Coins"), 15);
  game.drag("AT");
  game.drag("EAT");
  game.waitSeconds(1.6);
  EXPECT_EQ(game.store.getInt("Coins"), 15);
}

TEST_F(Gift, TheLastWordOfAnOrdinaryLevelPaysNothing) {
  startLevel(7, 4, 10);  // US BUS SUB
  game.drag("SUB");
  EXPECT_EQ(game.store.getInt("Coins"), 10);
  EXPECT_FALSE(game.active("GiftAmount"));
}

TEST_F(Gift, AGiftWordRevealedByHintsNoLongerPays) {
  startLevel(4, 4, 1000);
  // Hints reveal first letters, then second, then third: after six, EAT's and TEA's third boxes remain.
  for (int i = 0; i < 6; ++i) game.tap("HintButton");
  EXPECT_TRUE(game.object("lessthensix/#2/#2").child(1)->activeSelf());
  EXPECT_FALSE(game.object("lessthensix/#2/#0").child(2)->activeSelf()) << "a hinted box loses its gift icon";
  const int before = game.store.getInt("Coins");
  game.drag("TEA");
  EXPECT_EQ(game.store.getInt("Coins"), before + 15) << "one box still covered: the full gift";
}

TEST_F(Gift, AFullyHintedGiftWordPaysNothing) {
  startLevel(4, 4, 1000);
  for (int i = 0; i < 8; ++i) game.tap("HintButton");
  const int before = game.store.getInt("Coins");
  game.drag("TEA");
  EXPECT_EQ(game.store.getInt("Coins"), before);
}

TEST_F(Gift, ASixRowGiftWordPaysOnItsFirstDragOnly) {
  startLevel(44, 44, 0);  // BEAT, the last word, sits in a row of six
  game.drag("BEAT");
  EXPECT_EQ(game.store.getInt("Coins"), 20);
  game.drag("BEAT");
  EXPECT_EQ(game.store.getInt("Coins"), 20);
  EXPECT_EQ(game.audio.effects().back(), "CLEAR") << "accepted again, paid once";
}

TEST_F(Gift, TheGiftSaturatesAtTheCoinLimit) {
  startLevel(4, 4, INT_MAX - 5);
  game.drag("TEA");
  EXPECT_EQ(game.store.getInt("Coins"), INT_MAX);
}

}  // namespace
}  // namespace ww::test
