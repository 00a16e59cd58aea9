// Effects keep to their place on the board: coins and letters in flight draw under any dialog, as
// the board does; a dialog opening over the meaning card closes it; and a coin count that the pause
// card interrupts shows, under the card, the coins the store holds.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/DrawOrder.h"
#include "platform/Label.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

// Where each object is drawn among the scene's drawables: -1 for one that draws nothing now.
class DrawnOrder {
 public:
  explicit DrawnOrder(World& world) : drawables_(DrawOrder(world.roots(), world.viewport()).drawables()) {}
  long indexOf(const GameObject& object) const {
    const auto found = std::find(drawables_.begin(), drawables_.end(), &object);
    return found == drawables_.end() ? -1 : found - drawables_.begin();
  }
  std::vector<const GameObject*> named(const std::string& name) const {
    std::vector<const GameObject*> out;
    for (const GameObject* o : drawables_)
      if (o->name() == name) out.push_back(o);
    return out;
  }

 private:
  std::vector<GameObject*> drawables_;
};

// Level 5 pays its gift word TEA in coins that fly to the counter; the pause button is pressed while
// they and TEA's letters are still in the air.
class PausedWhileTheGiftFlies : public ::testing::Test {
 protected:
  void SetUp() override {
    game.store.setInt("level", 4);
    game.store.setInt("giftcnt", 4);
    game.store.setInt("Coins", 60);
    game.start("GamePlay");
    ASSERT_TRUE(game.drag("TEA"));
    game.waitSeconds(0.1);
    game.tap("PauseButton");
    ASSERT_TRUE(game.active("PauseDialog"));
  }
  GameHarness game;
};

TEST_F(PausedWhileTheGiftFlies, TheCoinsAndLettersInFlightDrawUnderThePauseCard) {
  const DrawnOrder order(game.world());
  const long dimmer = order.indexOf(game.object("PauseDialog"));
  ASSERT_GE(dimmer, 0);
  const auto coins = order.named("FlyingCoin");
  const auto letters = order.named("FlyingLetter");
  ASSERT_FALSE(coins.empty()) << "the gift's coins are in the air";
  ASSERT_FALSE(letters.empty()) << "TEA's letters are in the air";
  for (const GameObject* coin : coins) EXPECT_LT(order.indexOf(*coin), dimmer);
  for (const GameObject* letter : letters) EXPECT_LT(order.indexOf(*letter), dimmer);
}

TEST_F(PausedWhileTheGiftFlies, TheCoinLabelUnderThePauseCardShowsTheCoinsTheStoreHolds) {
  const std::string stored = std::to_string(game.store.getInt("Coins"));
  ASSERT_EQ(stored, "75") << "TEA's three letters at 5 coins each";
  game.waitSeconds(1);
  EXPECT_EQ(game.object("CoinsText").get<Label>()->drawnText(), stored);
  game.tap("ResumeButton");
  game.waitSeconds(1.5);
  EXPECT_EQ(game.object("CoinsText").get<Label>()->drawnText(), stored) << "and after the pause";
}

// The complete dialog opens 1.5 s after the last word; a meaning shown in that time goes with it.
TEST(MeaningCardUnderADialog, TheCompleteDialogClosesAMeaningOpenedJustBeforeIt) {
  GameHarness game;
  game.store.setInt("level", 2);  // WO LOW OWL
  game.store.setInt("unlock", 3);
  game.start("GamePlay");
  for (const char* word : {"WO", "OWL", "LOW"}) ASSERT_TRUE(game.drag(word)) << word;
  game.waitSeconds(0.5);
  game.tap("MeaningTaps/#1");
  ASSERT_TRUE(game.active("MeaningCard"));
  game.waitSeconds(1.1);
  ASSERT_TRUE(game.active("CompleteDialog"));
  EXPECT_FALSE(game.active("MeaningCard"));
}

TEST(MeaningCardUnderADialog, AnyDialogShownOverTheCardClosesIt) {
  for (const char* dialog : {"PauseDialog", "CompleteDialog", "RateUSDialog", "Shop", "Loading"}) {
    GameHarness game;
    game.store.setInt("level", 2);
    game.store.setInt("unlock", 3);
    game.start("GamePlay");
    ASSERT_TRUE(game.drag("LOW"));
    game.waitSeconds(0.6);
    game.tap("MeaningTaps/#1");
    ASSERT_TRUE(game.active("MeaningCard")) << dialog;
    game.frames(2);
    game.object(dialog).setActive(true);
    game.frames(1);
    EXPECT_FALSE(game.active("MeaningCard")) << dialog;
  }
}

}  // namespace
}  // namespace ww::test
