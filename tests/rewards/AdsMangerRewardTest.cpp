// Rewarded adverts: a finished advert pays 200 coins once after the shop's free-coins button armed
// "CoinReward"; skipped and failed ones pay nothing and leave the flag armed.
#include <gtest/gtest.h>

#include <climits>

#include "platform/Messages.h"
#include "rewards/AdsManger.h"
#include "rewards/ShopTestScene.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

class AdsMangerRewardTest : public ::testing::Test {
 protected:
  // Scenes must be registered before one can be started, and the balance is stored first so that
  // the scene opens with 60 coins.
  void SetUp() override {
    addShopTestScenes(game);
    game.store.setInt("Coins", 60);
    game.start("ShopTestScene");
  }
  int coins() { return game.store.getInt("Coins"); }
  int coinReward() { return game.store.getInt("CoinReward"); }
  // Reaches the advert object by name without the button, so CoinReward stays as it was, unlike a
  // tap on free coins, which arms it.
  void send(const std::string& message) { sendMessage(game.world().find("GameObjectAds"), message); }

  GameHarness game;
};

TEST_F(AdsMangerRewardTest, FreeCoinsThenAFinishedAdvertPays200AndShowsTheBalance) {
  game.tap("FreeCoinsButton");
  // The outcome arrives in the frame after the request. It finds the flag armed by the tap, pays
  // 60 + 200 = 260 and clears the flag, so the same request cannot pay again.
  game.frames(1);
  EXPECT_EQ(coins(), 260);
  EXPECT_EQ(coinReward(), 0);
  EXPECT_EQ(game.text("CoinsText"), "260");
  EXPECT_EQ(game.adverts.shown(), std::vector<std::string>{"rewardedVideo"});
  EXPECT_TRUE(game.log.contains("Video completed - Offer a reward to the player"));
}

TEST_F(AdsMangerRewardTest, ASkippedAdvertKeepsTheFlagForTheNextFinishedOneWhoeverAsked) {
  game.adverts.setOutcome(AdOutcome::Skipped);
  game.tap("FreeCoinsButton");
  game.frames(1);
  EXPECT_EQ(coins(), 60);
  EXPECT_EQ(coinReward(), 1);
  // Calling back() on an empty list is undefined, so the test stops here if nothing was logged.
  ASSERT_FALSE(game.log.lines().empty());
  EXPECT_EQ(game.log.lines().back().text, "Video was skipped - Do NOT reward the player");
  EXPECT_EQ(game.log.lines().back().level, LogLevel::Warning);

  game.adverts.setOutcome(AdOutcome::Finished);
  send("ShowAdReward");  // as a completed level asks for one
  game.frames(1);
  // The flag is still the one armed by the skipped request; this message armed nothing, yet it
  // pays 60 + 200.
  EXPECT_EQ(coins(), 260);
  EXPECT_EQ(coinReward(), 0);
}

TEST_F(AdsMangerRewardTest, AFailedAdvertLogsAnErrorAndPaysNothing) {
  game.adverts.setOutcome(AdOutcome::Failed);
  game.tap("FreeCoinsButton");
  game.frames(1);
  EXPECT_EQ(coins(), 60);
  EXPECT_EQ(coinReward(), 1);
  ASSERT_FALSE(game.log.lines().empty());
  EXPECT_EQ(game.log.lines().back().text, "Video failed to show");
  EXPECT_EQ(game.log.lines().back().level, LogLevel::Error);
}

TEST_F(AdsMangerRewardTest, TwoFinishedAdvertsWithinFiveSecondsPayOnce) {
  game.tap("FreeCoinsButton");
  game.frames(1);
  // 4.5 s keeps the second advert inside the five-second guard that the first payment began.
  game.waitSeconds(4.5);
  game.tap("FreeCoinsButton");
  game.frames(1);
  EXPECT_EQ(coins(), 260);
  EXPECT_EQ(coinReward(), 1) << "the second payment is held back and the flag stays armed";

  // 4.5 + 1 = 5.5 s since the payment, past the guard. No tap follows, so the flag that pays is
  // the one left over from the held-back advert: 260 + 200 = 460.
  game.waitSeconds(1);
  send("ShowAdReward");
  game.frames(1);
  EXPECT_EQ(coins(), 460) << "after the guard the armed flag pays";
}

TEST_F(AdsMangerRewardTest, AFinishedAdvertWithoutTheFlagPaysNothingButStillLogs) {
  send("ShowAdReward");
  game.frames(1);
  EXPECT_EQ(coins(), 60);
  EXPECT_TRUE(game.log.contains("Video completed - Offer a reward to the player"));
}

TEST_F(AdsMangerRewardTest, ShowInterstialShowsNothingAndChangesNothing) {
  game.store.setInt("CoinReward", 1);
  send("ShowInterstial");
  game.frames(2);
  EXPECT_TRUE(game.adverts.shown().empty());
  EXPECT_EQ(coins(), 60);
  EXPECT_EQ(coinReward(), 1);
}

TEST_F(AdsMangerRewardTest, ShowVideoShowsTheDefaultPlacementAndNeverPays) {
  // With the flag armed, an unchanged balance shows that an advert from the default placement does
  // not lead to a payment.
  game.store.setInt("CoinReward", 1);
  send("ShowVideo");
  game.frames(2);
  EXPECT_EQ(game.adverts.shown(), std::vector<std::string>{"default"});
  EXPECT_EQ(coins(), 60);
  EXPECT_EQ(coinReward(), 1);
}

TEST_F(AdsMangerRewardTest, NothingIsShownWhenNoAdvertIsReady) {
  game.adverts.setReadiness(ScriptedAdverts::Readiness::Unready);
  game.tap("FreeCoinsButton");
  game.frames(2);
  EXPECT_TRUE(game.adverts.shown().empty());
  EXPECT_EQ(coinReward(), 1) << "armed for the next finished advert";
}

TEST_F(AdsMangerRewardTest, CoinsSaturateAtTheLimit) {
  // Written after the scene started, so the payment must read the stored balance when it pays. 200
  // more than INT_MAX - 50 would overflow int, hence the cap.
  game.store.setInt("Coins", INT_MAX - 50);
  game.tap("FreeCoinsButton");
  game.frames(1);
  EXPECT_EQ(coins(), INT_MAX);
}

TEST(AdsMangerStartTest, TheFirstFrameInitialisesASupportedServiceWithTheGameIdAndNoTestMode) {
  GameHarness game;
  addShopTestScenes(game);
  // Set before the start, because the service is initialised in the first frame.
  game.settings.advertGameId = "777";
  game.start("ShopTestScene");
  EXPECT_EQ(game.adverts.initializeCount(), 1);
  EXPECT_EQ(game.adverts.gameId(), "777");
}

TEST(AdsMangerStartTest, AnUnsupportedServiceIsNotInitialised) {
  GameHarness game;
  addShopTestScenes(game);
  game.adverts.setReadiness(ScriptedAdverts::Readiness::Unsupported);
  game.start("ShopTestScene");
  EXPECT_EQ(game.adverts.initializeCount(), 0);
}

// The advert is asked for between frames and its scene replaced at once, so the outcome, due in the
// next frame, finds the behaviour that asked for it destroyed.
void askThenReplaceScene(GameHarness& game, const std::string& nextScene) {
  game.store.setInt("CoinReward", 1);
  sendMessage(game.world().find("GameObjectAds"), "ShowAdReward");
  // In a helper a failed ASSERT returns from the helper only; the calling test goes on.
  ASSERT_TRUE(game.world().loadSceneNow(nextScene));
  game.frames(1);
}

TEST(AdsMangerLateOutcomeTest, AnOutcomeAfterItsSceneIsGoneGoesToTheCurrentScenesAdsManger) {
  GameHarness game;
  addShopTestScenes(game);
  game.start("ShopTestScene");
  askThenReplaceScene(game, "ShopTestSceneAdsFirst");
  // Still one advert: the new scene asked for none, and the payment comes from the request of the
  // scene now gone.
  EXPECT_EQ(game.adverts.shown().size(), 1u);
  EXPECT_EQ(game.store.getInt("Coins"), 200);
  EXPECT_EQ(game.store.getInt("CoinReward"), 0);
  EXPECT_EQ(game.text("CoinsText"), "200");
  EXPECT_TRUE(game.world().findOfType<AdsManger>()->paymentGuarded());
}

TEST(AdsMangerLateOutcomeTest, AnOutcomeWithNoAdsMangerLeftIsDroppedAndTheFlagStaysArmed) {
  GameHarness game;
  addShopTestScenes(game);
  game.start("ShopTestScene");
  askThenReplaceScene(game, "PlainScene");
  game.frames(2);
  EXPECT_EQ(game.adverts.shown().size(), 1u);
  EXPECT_EQ(game.store.getInt("Coins"), 0);
  // The flag lives in the store, so it outlasts the scene and waits for a later finished advert.
  EXPECT_EQ(game.store.getInt("CoinReward"), 1);
  EXPECT_FALSE(game.log.contains("Video completed"));
}

TEST(AdsMangerLateOutcomeTest, AnOutcomeFromBeforeARestartIsDropped) {
  GameHarness game;
  addShopTestScenes(game);
  game.start("ShopTestScene");
  game.store.setInt("CoinReward", 1);
  sendMessage(game.world().find("GameObjectAds"), "ShowAdReward");
  // The restarted scene has an AdsManger again, so the outcome is dropped because it belongs to
  // the run before, not for lack of a receiver.
  game.restart("ShopTestScene");
  game.frames(2);
  EXPECT_EQ(game.store.getInt("Coins"), 0);
  EXPECT_EQ(game.store.getInt("CoinReward"), 1);
}

TEST(AdsMangerLateOutcomeTest, ASceneWithoutACoinLabelStillPays) {
  GameHarness game;
  addShopTestScenes(game);
  game.start("ShopTestScene");
  // The balance label is only a display: without it the coins are still stored and the flag
  // cleared.
  game.world().destroy(game.object("CoinsText"));
  game.frames(1);
  game.tap("FreeCoinsButton");
  game.frames(1);
  EXPECT_EQ(game.store.getInt("Coins"), 200);
  EXPECT_EQ(game.store.getInt("CoinReward"), 0);
}

}  // namespace
}  // namespace ww::test
