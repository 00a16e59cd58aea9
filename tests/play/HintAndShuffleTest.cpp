// Hints (30 coins, in the cover list's order, the glow, the shop when short) and the shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "platform/Label.h"
#include "play/LevelHandler.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

class Hints : public ::testing::Test {
 protected:
  // The saved values go in before the scene starts, so the level begins with them. None of the
  // levels started here is number 4, the value of giftcnt.
  void startLevel(int level, int coins) {
    game.store.setInt("level", level);
    game.store.setInt("giftcnt", 4);
    game.store.setInt("Coins", coins);
    game.start("GamePlay");
  }
  // "OR 0" for a revealed box 0 of the panel OR; the boxes revealed since the last call.
  std::vector<std::string> newlyFound() {
    std::vector<std::string> out;
    GameObject& holder = game.object("lessthensix");
    for (size_t p = 0; p < holder.childCount(); ++p) {
      GameObject& panel = *holder.child(p);
      std::string word;
      // The whole word is spelled first, because it is part of every id of the panel; each box
      // holds its letter in child 0 and its cover in child 1.
      for (size_t k = 0; k < panel.childCount(); ++k) word += panel.child(k)->child(0)->get<Label>()->text;
      for (size_t k = 0; k < panel.childCount(); ++k) {
        const std::string id = word + " " + std::to_string(k);
        // A box counts as revealed once its cover is inactive. seen_ keeps the ids already
        // reported, so a later call returns only what changed since.
        if (!panel.child(k)->child(1)->activeSelf() && std::find(seen_.begin(), seen_.end(), id) == seen_.end()) {
          seen_.push_back(id);
          out.push_back(id);
        }
      }
    }
    return out;
  }
  GameHarness game;

 private:
  std::vector<std::string> seen_;
};

// Hints go through the words column by column: the first letters of OR, OF and FOR, then the
// second letters, then the one third letter. Seven hints cost 210 of the 1000 coins, and only the
// last one brings up the caption.
TEST_F(Hints, LevelZeroHintsRevealFirstLettersFirstAndTheSeventhCompletes) {
  startLevel(0, 1000);
  const char* order[] = {"OR 0", "OF 0", "FOR 0", "OR 1", "OF 1", "FOR 1", "FOR 2"};
  for (int i = 0; i < 7; ++i) {
    game.tap("HintButton");
    EXPECT_EQ(newlyFound(), std::vector<std::string>{order[i]}) << "hint " << i + 1;
    EXPECT_EQ(game.store.getInt("Coins"), 1000 - 30 * (i + 1));
    EXPECT_EQ(game.text("CoinsText"), std::to_string(1000 - 30 * (i + 1)));
    EXPECT_EQ(game.active("CaptionPanel"), i == 6) << "hint " << i + 1;
  }
  game.waitSeconds(1.5);
  EXPECT_TRUE(game.active("CompleteDialog"));
}

TEST_F(Hints, TheHintedBoxGlowsForOneSecond) {
  startLevel(0, 60);
  game.tap("HintButton");
  GameObject& glow = game.object("Glow");
  EXPECT_TRUE(glow.activeSelf());
  const Vec3 cover = game.object("lessthensix/#0/#0").position();
  EXPECT_NEAR(glow.position().x, cover.x, 1e-3);
  EXPECT_NEAR(glow.position().y, cover.y, 1e-3);
  // 0.95 s and then 0.05 s more bracket the end of the glow: still on just before one second, off
  // at one second.
  game.waitSeconds(0.95);
  EXPECT_TRUE(glow.activeSelf());
  game.waitSeconds(0.05);
  EXPECT_FALSE(glow.activeSelf());
}

// Coins at the start, whether a hint is given, and the coins left afterwards.
struct CoinEdge {
  int coins;
  bool given;
  int after;
};

class HintCoinEdge : public Hints, public ::testing::WithParamInterface<CoinEdge> {};

// The price is 30, so 30 coins buy a hint and leave 0, while 29 stay untouched and open the shop.
// INT_MIN must stay as it is too: taking 30 from it would overflow.
TEST_P(HintCoinEdge, BelowThirtyCoinsTheShopOpensInstead) {
  const CoinEdge& c = GetParam();
  startLevel(0, c.coins);
  game.tap("HintButton");
  EXPECT_EQ(game.store.getInt("Coins"), c.after) << c.coins;
  EXPECT_EQ(game.active("Shop"), !c.given) << c.coins;
  EXPECT_EQ(newlyFound().size(), c.given ? 1u : 0u) << c.coins;
  EXPECT_EQ(game.audio.effects(), c.given ? std::vector<std::string>{"hint"} : std::vector<std::string>{}) << c.coins;
}

INSTANTIATE_TEST_SUITE_P(Coins, HintCoinEdge,
                         ::testing::Values(CoinEdge{29, false, 29}, CoinEdge{30, true, 0}, CoinEdge{0, false, 0},
                                           CoinEdge{INT_MIN, false, INT_MIN}, CoinEdge{INT_MAX, true, INT_MAX - 30}));

TEST_F(Hints, HintsSkipBoxesFoundByDragging) {
  startLevel(0, 100);
  game.drag("OR");
  // Called only to record OR's two boxes as seen, so the next call reports nothing but the hint.
  newlyFound();
  game.tap("HintButton");
  EXPECT_EQ(newlyFound(), std::vector<std::string>{"OF 0"});
}

TEST_F(Hints, AfterCompletionAHintOnlySounds) {
  startLevel(0, 100);
  game.drag("OR");
  game.drag("OF");
  game.drag("FOR");
  // Drops the sounds of the three drags; the last check then sees those of the two taps alone.
  game.audio.takeEffects();
  game.tap("HintButton");
  game.tap("HintButton");
  EXPECT_EQ(game.store.getInt("Coins"), 100);
  EXPECT_EQ(game.audio.takeEffects(), (std::vector<std::string>{"hint", "hint"}));
}

// The second hint goes to the next word, EAT, before the second letter of HE.
TEST_F(Hints, SixRowHintsFollowTheScenesOrder) {
  startLevel(31, 100);  // rows of three HE EAT ATE HAT HET, rows of six HEAT HATE
  LevelHandler& level = *game.object("Main Camera").get<LevelHandler>();
  game.tap("HintButton");
  EXPECT_FALSE(game.object("ThreeRows").child(0)->child(0)->child(1)->activeSelf()) << "H of HE first";
  game.tap("HintButton");
  EXPECT_FALSE(game.object("ThreeRows").child(1)->child(0)->child(1)->activeSelf()) << "E of EAT next";
  // 18 + 36 = 54 boxes, although the seven words have only 22 letters: the list also holds boxes
  // that this level leaves unused.
  EXPECT_EQ(level.hintboxes.size(), 6u * 3 + 6u * 6);
}

TEST_F(Hints, ShuffleKeepsTheLettersAndRewritesOnlyTheWheelsSlots) {
  // A fixed seed makes the shuffles the same in every run.
  game.random.reseed(3);
  startLevel(20, 0);  // V O L E
  // The level has four letters, so the fifth slot is not part of its wheel; the marker text shows
  // whether the shuffle wrote there.
  game.object("CTextBox5").get<Label>()->text = "untouched";
  std::vector<std::string> before;
  for (int i = 1; i <= 4; ++i) before.push_back(game.object("CTextBox" + std::to_string(i)).get<Label>()->text);
  bool changed = false;
  for (int round = 0; round < 5; ++round) {
    game.tap("ShuffleButton");
    std::vector<std::string> after;
    for (int i = 1; i <= 4; ++i) after.push_back(game.object("CTextBox" + std::to_string(i)).get<Label>()->text);
    // One shuffle may by chance give the old order back, so a change is required only once over
    // the five rounds. Every round is compared with the order at the start.
    changed = changed || after != before;
    // Sorted copies are equal only if the same letters are there the same number of times,
    // whatever their order.
    auto sortedBefore = before, sortedAfter = after;
    std::sort(sortedBefore.begin(), sortedBefore.end());
    std::sort(sortedAfter.begin(), sortedAfter.end());
    EXPECT_EQ(sortedAfter, sortedBefore) << "round " << round;
  }
  EXPECT_TRUE(changed);
  EXPECT_EQ(game.object("CTextBox5").get<Label>()->text, "untouched");
  EXPECT_EQ(game.audio.effects().back(), "shufflesound");
  // The next drag spells with the new order.
  EXPECT_TRUE(game.drag("LOVE"));
  EXPECT_FALSE(game.object("lessthensix/#3/#0").child(1)->activeSelf());
}

}  // namespace
}  // namespace ww::test
