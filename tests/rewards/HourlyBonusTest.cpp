// The hourly bonus as the player sees it: its Claim opens only once the wait is over, a claim then
// pays the bonus once and says so, and the panel says "Ready!" while the bonus waits.
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "rewards/HourlyBonus.h"
#include "rewards/TimedRewards.h"
#include "rewards/TimedRewardsInterface.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

constexpr const char* kScene = "DailyRewardsExampleCanvas";

class HourlyBonusTest : public ::testing::Test {
 protected:
  // TimedRewardsTime holds the moment the wait began, not its end. The wait lasts an hour, so ten
  // minutes ago leaves 50 minutes and three hours ago means it is over.
  void startWithWaitStartedAgo(TimeSpan ago) {
    game.store.setInt("Coins", 60);
    game.store.setString("TimedRewardsTime", (game.clock.now() - ago).formatRoundTrip());
    game.start(kScene);
  }
  bool claimOpen() { return game.object("TimedClaimButton").get<Button>()->enabled(); }
  int coins() { return game.store.getInt("Coins"); }
  // Read from the settings so that the sums hold for whatever bonus is configured.
  int bonus() const { return game.settings.hourlyBonusCoins; }

  GameHarness game;
};

TEST_F(HourlyBonusTest, DuringTheWaitClaimIsClosedAndATapPaysNothing) {
  startWithWaitStartedAgo(TimeSpan::fromSeconds(10 * 60));
  EXPECT_FALSE(claimOpen());
  EXPECT_TRUE(game.active("TimedWaitText"));
  EXPECT_FALSE(game.active("TimedReadyText"));
  const TimeSpan left = TimedRewards::existingInstance()->timer;
  game.tap("TimedClaimButton");
  EXPECT_FALSE(game.active("TimedPopup"));
  EXPECT_EQ(coins(), 60);
  // A restarted wait would stand near a full hour and so exceed the value taken before the tap.
  EXPECT_LT(TimedRewards::existingInstance()->timer, left) << "the wait goes on; it did not restart";
  // 60 - 10 = 50 minutes, less the frames run so far, shown in whole seconds.
  EXPECT_EQ(game.text("TimedTimerText"), "00:49:59");
}

TEST_F(HourlyBonusTest, AFinishedWaitSaysReadyAndItsClaimPaysOnceAndSaysSo) {
  startWithWaitStartedAgo(TimeSpan::fromHours(3));
  EXPECT_TRUE(claimOpen());
  EXPECT_TRUE(game.active("TimedReadyText"));
  EXPECT_EQ(game.text("TimedReadyText"), "Ready!");
  EXPECT_FALSE(game.active("TimedWaitText"));
  EXPECT_EQ(game.text("TimedTimerText"), "") << "the countdown stays empty beside it";

  game.tap("TimedClaimButton");
  EXPECT_EQ(coins(), 60 + bonus());
  EXPECT_TRUE(game.active("TimedPopup"));
  EXPECT_EQ(game.text("TimedPopupText"), "You got " + std::to_string(bonus()) + " coins!");
  EXPECT_EQ(game.text("DailyCoinsText"), std::to_string(60 + bonus()));
  game.tap("TimedPopupClose");
  EXPECT_FALSE(claimOpen()) << "a new wait has begun";
  EXPECT_FALSE(game.active("TimedReadyText"));
  // The claim starts a new hour; the frames since then take it just under 01:00:00.
  EXPECT_EQ(game.text("TimedTimerText"), "00:59:59");

  game.tap("TimedClaimButton");
  game.waitSeconds(5);
  // The start of the wait is stored, so the restarted scene finds the same wait still running and
  // the button closed.
  game.restart(kScene);
  game.tap("TimedClaimButton");
  EXPECT_EQ(coins(), 60 + bonus()) << "one payment per wait, across a restart too";
  EXPECT_FALSE(game.active("TimedPopup"));
}

TEST_F(HourlyBonusTest, TheClaimOpensWhenTheWaitRunsOutOnScreen) {
  // Leaves two seconds of the hour; the three seconds waited below run past it while the panel is
  // on screen.
  startWithWaitStartedAgo(TimeSpan::fromHours(1) - TimeSpan::fromSeconds(2));
  EXPECT_FALSE(claimOpen());
  game.waitSeconds(3);
  EXPECT_TRUE(claimOpen());
  EXPECT_TRUE(game.active("TimedReadyText"));
  EXPECT_EQ(game.text("TimedTimerText"), "00:00:00") << "the countdown keeps the text it stopped at";
  game.tap("TimedClaimButton");
  EXPECT_EQ(coins(), 60 + bonus());
}

TEST_F(HourlyBonusTest, AClaimThatBypassesTheButtonRestartsTheWaitButPaysNothing) {
  startWithWaitStartedAgo(TimeSpan::fromHours(3));
  game.object("TimedRewardsPanel").get<TimedRewardsInterface>()->OnClaimClick();
  game.frames(1);
  EXPECT_TRUE(game.active("TimedPopup"));
  // A payment puts the amount in place of this default text, so finding it unchanged goes with the
  // unpaid balance.
  EXPECT_EQ(game.text("TimedPopupText"), HourlyBonus::kPopupDefault);
  EXPECT_EQ(coins(), 60);
  EXPECT_FALSE(claimOpen());
}

TEST_F(HourlyBonusTest, ThePaymentSaturatesAtTheCoinLimit) {
  // The helper is not used because it stores 60 coins. This balance is 5 below the largest int, so
  // a larger bonus must be cut to fit.
  game.store.setString("TimedRewardsTime", (game.clock.now() - TimeSpan::fromHours(3)).formatRoundTrip());
  game.store.setInt("Coins", 2147483647 - 5);
  game.start(kScene);
  game.tap("TimedClaimButton");
  EXPECT_EQ(coins(), 2147483647);
}

}  // namespace
}  // namespace ww::test
