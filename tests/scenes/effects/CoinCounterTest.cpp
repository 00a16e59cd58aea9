// Coin labels count to their new value for the eye, while their text (what the game and scripts
// read) is the new value at once; coins gained fly to the counter first.
#include <gtest/gtest.h>

#include "platform/Label.h"
#include "scenes/effects/CoinCounter.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

// Checks the coin label through its two values: the text, which takes the new balance at once, and
// the drawn number, which counts towards it. Spending starts the count directly, while a gain
// first sends coin objects across the board and counts once they land. The tests change the
// balance through the game's own buttons and sample the drawn number at fractions of the effect's
// constants.
int flyingCoins(World& world) {
  int n = 0;
  world.forEachObject([&](GameObject& o) { n += o.name() == "FlyingCoin"; });
  return n;
}

// Parses what is drawn, not the label's text; std::stoll throws if the drawn text does not begin
// with a number.
long long drawn(GameHarness& game) { return std::stoll(game.object("CoinsText").get<Label>()->drawnText()); }

TEST(CoinCounter, AHintCountsTheCoinsDownWithNothingFlying) {
  GameHarness game;
  game.store.setInt("Coins", 60);
  game.start("GamePlay");
  game.tap("HintButton");
  EXPECT_EQ(game.text("CoinsText"), "30") << "the label holds the new balance at once";
  EXPECT_GT(drawn(game), 50) << "the count starts where it was";
  game.waitSeconds(CoinCounter::kCountSeconds / 2);
  EXPECT_LT(drawn(game), 60);
  EXPECT_GT(drawn(game), 30);
  EXPECT_EQ(flyingCoins(game.world()), 0);
  game.waitSeconds(CoinCounter::kCountSeconds / 2 + GameHarness::kFrame);
  EXPECT_EQ(game.object("CoinsText").get<Label>()->drawnText(), "30");
  EXPECT_FALSE(game.object("CoinsText").get<CoinCounter>()->counting());
}

TEST(CoinCounter, TheGiftButtonsCoinsFlyToTheCounterAndTheCountStartsAsTheyLand) {
  GameHarness game;
  game.store.setInt("Coins", 60);
  game.store.setInt("giftcnt", 4);  // level 1 is no gift level
  game.start("GamePlay");
  for (const char* w : {"OR", "OF", "FOR"}) game.drag(w);
  // The complete dialog opens 1.5 s after the last word, so its gift button can be tapped now.
  game.waitSeconds(1.6);
  game.tap("CoinimgButton");
  // The store is paid at the tap, before the label changes, so the amount is read from it and not
  // fixed in the test.
  const int paid = game.store.getInt("Coins");
  ASSERT_GT(paid, 60);
  // The game writes the label when its coin wait is over.
  game.waitSeconds(0.6);
  ASSERT_EQ(game.text("CoinsText"), std::to_string(paid));
  EXPECT_EQ(drawn(game), 60) << "the new value is not drawn before the count";
  game.frames(1);
  EXPECT_EQ(flyingCoins(game.world()), CoinCounter::coinsFor(paid - 60));
  EXPECT_EQ(drawn(game), 60) << "nothing counted before a coin lands";
  // One coin flight brings the first coin in and starts the count; half the count time later the
  // number must lie strictly between the old and new balance.
  game.waitSeconds(CoinCounter::kCoinFlight + CoinCounter::kCountSeconds / 2);
  EXPECT_GT(drawn(game), 60);
  EXPECT_LT(drawn(game), paid);
  game.waitSeconds(1);
  EXPECT_EQ(drawn(game), paid);
  EXPECT_EQ(flyingCoins(game.world()), 0);
}

TEST(CoinCounter, AChangeDuringACountCarriesOnFromWhatIsShown) {
  GameHarness game;
  game.store.setInt("Coins", 90);
  game.start("GamePlay");
  game.tap("HintButton");
  game.waitSeconds(CoinCounter::kCountSeconds / 2);
  // The first hint takes the balance from 90 to 60, so this lies between the two. The second hint
  // moves the goal to 30, and the count has to go on from here.
  const long long midway = drawn(game);
  game.tap("HintButton");
  EXPECT_EQ(game.text("CoinsText"), "30");
  EXPECT_LE(drawn(game), midway) << "no jump back up to 60";
  game.waitSeconds(CoinCounter::kCountSeconds + GameHarness::kFrame);
  EXPECT_EQ(drawn(game), 30);
}

TEST(CoinCounter, ABiggerGainSendsMoreCoinsUpToEight) {
  struct Case {
    long long gain;
    int coins;
  };
  // A loss or no change sends no coins, the smallest gain still sends 3, and 200 stops at the
  // limit of 8.
  for (const Case& c : {Case{-30, 0}, Case{0, 0}, Case{1, 3}, Case{20, 4}, Case{39, 7}, Case{200, 8}})
    EXPECT_EQ(CoinCounter::coinsFor(c.gain), c.coins) << c.gain;
}

}  // namespace
}  // namespace ww::test
