// The shop panel's buttons: free coins asks "GameObjectAds" for a rewarded advert and arms the
// flag; each purchase button sends exactly its message to the purchase object, which says that
// purchases are unavailable and logs the product.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "rewards/ShopTestScene.h"
#include "support/GameHarness.h"
#include "support/MessageRecorder.h"

namespace ww::test {
namespace {

struct PurchaseCase {
  const char* button;
  const char* message;
  const char* caption;
};

// The number in the message is the coin count of the caption, so the two must change together.
const PurchaseCase kPurchases[] = {
    {"Buy1", "Buy240", "240 coins"},   {"Buy2", "Buy720", "720 coins"},   {"Buy3", "Buy1340", "1340 coins"},
    {"Buy4", "Buy2940", "2940 coins"}, {"Buy5", "Buy6240", "6240 coins"},
};

// The parameter is the scene to start, so each test runs once per build order.
class ShopButtonsTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    addShopTestScenes(game);
    game.store.setInt("Coins", 60);
    game.start(GetParam());
  }
  GameHarness game;
};

TEST_P(ShopButtonsTest, EachPurchaseButtonSendsExactlyItsMessageAndChangesNoCoins) {
  for (const PurchaseCase& c : kPurchases) {
    SCOPED_TRACE(c.button);
    EXPECT_EQ(game.text(c.button), c.caption);
    // A new recorder for each button, so the comparison below sees only this tap; comparing the
    // whole list also fails on an extra message.
    MessageRecorder recorder(game);
    game.tap(c.button);
    const Sent expected{{"PurchaseManager", c.message}};
    EXPECT_EQ(recorder.sent(), expected);
    EXPECT_EQ(game.store.getInt("Coins"), 60);
    EXPECT_TRUE(game.active("PurchaseNotice"));
    EXPECT_TRUE(game.log.contains(std::string("Purchase asked for: ") + c.message));
    // The notice covers the shop, so it must be closed before the next button can be tapped.
    game.tap("PurchaseNoticeClose");
    EXPECT_FALSE(game.active("PurchaseNotice"));
  }
}

TEST_P(ShopButtonsTest, TheNoticeNamesTheProductAndShieldsTheShopBehindIt) {
  game.tap("Buy3");
  EXPECT_EQ(game.text("PurchaseNoticeText"), "1340 coins are not for sale");
  // Created after the purchase tap, so its list starts empty and would show only what the shielded
  // button sends.
  MessageRecorder recorder(game);
  game.tap("FreeCoinsButton");  // under the notice's dimmer
  EXPECT_TRUE(recorder.sent().empty());
  EXPECT_TRUE(game.adverts.shown().empty());
}

TEST_P(ShopButtonsTest, FreeCoinsAsksForARewardedAdvertThenArmsTheFlag) {
  // With no advert ready nothing can finish and clear the flag, so the 1 read below comes from the
  // tap.
  game.adverts.setReadiness(ScriptedAdverts::Readiness::Unready);
  MessageRecorder recorder(game);
  game.tap("FreeCoinsButton");
  const Sent expected{{"GameObjectAds", "ShowAdReward"}};
  EXPECT_EQ(recorder.sent(), expected);
  EXPECT_EQ(game.store.getInt("CoinReward"), 1);
}

// The scene builders may build the shop panel and the advert objects in either order.
INSTANTIATE_TEST_SUITE_P(EitherBuildOrder, ShopButtonsTest,
                         ::testing::Values("ShopTestScene", "ShopTestSceneAdsFirst"));

TEST(ShopPurchaseObjectTest, PurchasesGoToTheObjectTheSettingsName) {
  GameHarness game;
  addShopTestScenes(game);
  // The name is applied when the scene is built, so it is set before the start; no object with the
  // default name exists then.
  game.settings.purchaseObjectName = "StoreFront";
  game.start("ShopTestScene");
  MessageRecorder recorder(game);
  game.tap("Buy5");
  const Sent expected{{"StoreFront", "Buy6240"}};
  EXPECT_EQ(recorder.sent(), expected);
  EXPECT_EQ(game.tryObject("PurchaseManager"), nullptr);
}

TEST(ShopPurchaseObjectTest, WithoutAPurchaseObjectAPurchaseButtonDoesNothing) {
  GameHarness game;
  addShopTestScenes(game);
  game.start("ShopTestScene");
  game.world().destroy(game.object("PurchaseManager"));
  game.frames(1);
  game.tap("Buy1");
  // The log line comes from the purchase object, not the button, so with the object gone nothing
  // is logged.
  EXPECT_FALSE(game.log.contains("Purchase asked for"));
}

TEST(ShopPurchaseObjectTest, WithoutTheAdvertObjectFreeCoinsDoesNotArmTheFlag) {
  GameHarness game;
  addShopTestScenes(game);
  game.start("ShopTestScene");
  // An inactive object does not count as a receiver, and without one the flag stays clear;
  // otherwise a later finished advert would pay for a request that was never made.
  game.object("GameObjectAds").setActive(false);
  game.tap("FreeCoinsButton");
  EXPECT_EQ(game.store.getInt("CoinReward"), 0);
  EXPECT_TRUE(game.adverts.shown().empty());
}

}  // namespace
}  // namespace ww::test
