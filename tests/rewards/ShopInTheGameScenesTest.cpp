// The shop in the two scenes that hold one: free coins pay into that scene's own coin label, and
// the purchase notice shows above the shop.
#include <gtest/gtest.h>

#include "support/GameHarness.h"

namespace ww::test {
namespace {

struct SceneCase {
  const char* scene;
  const char* shopButton;
  const char* shopPanel;
};

class ShopInTheGameScenesTest : public ::testing::TestWithParam<SceneCase> {
 protected:
  void SetUp() override {
    // The three values go into the store before the scene starts, so the scene already finds them
    // when it loads.
    game.store.setInt("OneTime", 1);
    game.store.setInt("unlock", 1);
    game.store.setInt("Coins", 60);
    game.start(GetParam().scene);
    game.tap(GetParam().shopButton);
    // A failed ASSERT here ends the set-up and gtest skips the test body, so no test taps inside a
    // shop that never opened.
    ASSERT_TRUE(game.active(GetParam().shopPanel));
  }
  GameHarness game;
};

TEST_P(ShopInTheGameScenesTest, AFinishedFreeCoinsAdvertShowsOnTheScenesCoinLabel) {
  game.tap("FreeCoinsButton");
  game.frames(1);
  // The 60 coins from the set-up plus 200 for the advert make 260; the label below must show the
  // same sum as the store.
  EXPECT_EQ(game.store.getInt("Coins"), 260);
  EXPECT_EQ(game.store.getInt("CoinReward"), 0);
  EXPECT_EQ(game.text("CoinsText"), "260");
}

TEST_P(ShopInTheGameScenesTest, APurchaseShowsTheNoticeAboveTheShop) {
  game.tap("Buy4");
  EXPECT_TRUE(game.active("PurchaseNotice"));
  EXPECT_TRUE(game.log.contains("Purchase asked for: Buy2940"));
  game.tap("PurchaseNoticeClose");
  EXPECT_FALSE(game.active("PurchaseNotice"));
  EXPECT_TRUE(game.active(GetParam().shopPanel));
  // Asking for a purchase pays nothing by itself, so the balance is still the 60 of the set-up.
  EXPECT_EQ(game.store.getInt("Coins"), 60);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShopInTheGameScenesTest,
                         ::testing::Values(SceneCase{"levelSelection", "shop", "ShopPanel"},
                                           SceneCase{"GamePlay", "ShopButton", "Shop"}),
                         [](const ::testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace ww::test
