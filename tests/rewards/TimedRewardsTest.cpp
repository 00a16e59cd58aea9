// The timed reward: a wait of maxTime from a saved start, so closed time counts and paused time
// does not; its panel's countdown, claim and reset.
#include <gtest/gtest.h>
#include <re2/re2.h>

#include "rewards/Countdown.h"
#include "rewards/TimedRewards.h"
#include "rewards/TimedRewardsInterface.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

constexpr const char* kScene = "DailyRewardsExampleCanvas";

class TimedRewardsTest : public ::testing::Test {
 protected:
  // Dereferences the instance unchecked, so call it only after a scene holding the timed reward
  // has started.
  TimedRewards& timed() { return *TimedRewards::existingInstance(); }
  DateTime savedStart() { return DateTime::parseRoundTrip(game.store.getString("TimedRewardsTime")).value(); }
  // Subtracts the earlier from the later, so the result is never negative and one upper bound
  // catches a drift in either direction.
  static TimeSpan distance(DateTime a, DateTime b) { return a > b ? a - b : b - a; }

  GameHarness game;
};

TEST_F(TimedRewardsTest, AFirstRunStartsAFullHourAndSavesItsStart) {
  const DateTime opened = game.clock.now();
  game.start(kScene);
  EXPECT_EQ(game.text("TimedTimerText"), "01:00:00");
  ASSERT_TRUE(game.store.hasKey("TimedRewardsTime"));
  EXPECT_LE(distance(savedStart(), opened), TimeSpan::fromSeconds(0.1));
  // One frame takes the wait just under the hour, and since fractions of a second are cut the
  // label drops straight to 00:59:59.
  game.frames(1);
  EXPECT_EQ(game.text("TimedTimerText"), "00:59:59");
}

TEST_F(TimedRewardsTest, TimeWithTheProgramClosedCountsTowardTheWait) {
  game.start(kScene);
  game.waitSeconds(10 * 60);
  // Ten minutes open and twenty closed leave 30 of the 60. The pattern below also takes 29:59,
  // because a single frame's time is enough to cut the shown second.
  game.clock.advance(TimeSpan::fromSeconds(20 * 60));
  game.restart(kScene);
  EXPECT_TRUE(RE2::FullMatch(game.text("TimedTimerText"), "00:(30:00|29:59)"))
      << game.text("TimedTimerText");
}

TEST_F(TimedRewardsTest, AWaitThatEndedWhileClosedIsClaimableOnTheFirstFrame) {
  // Two hours back is past the one-hour wait, so the reward is due before any frame has counted
  // down.
  const std::string start = (game.clock.now() - TimeSpan::fromHours(2)).formatRoundTrip();
  game.store.setString("TimedRewardsTime", start);
  game.start(kScene);
  EXPECT_TRUE(timed().canClaim);
  EXPECT_EQ(game.text("TimedTimerText"), "");
  game.frames(30);
  EXPECT_EQ(game.text("TimedTimerText"), "") << "the label keeps the text its panel set";
  EXPECT_EQ(game.store.getString("TimedRewardsTime"), start) << "nothing is written while claimable";
}

TEST_F(TimedRewardsTest, TheWaitEndsOnceAndCallsItsHandlersOnce) {
  // The start lies 59 minutes 59 seconds back, which leaves one second to wait. The handler can
  // therefore be added after the scene starts and still be there when the wait ends.
  game.store.setString("TimedRewardsTime",
                       (game.clock.now() - TimeSpan::fromHours(1) + TimeSpan::fromSeconds(1)).formatRoundTrip());
  game.start(kScene);
  int calls = 0;
  timed().onCanClaim.add([&] { ++calls; });
  // Runs about two seconds past the end, so a handler called again on later frames would show as a
  // count above 1.
  game.waitSeconds(3);
  EXPECT_TRUE(timed().canClaim);
  EXPECT_EQ(calls, 1);
}

TEST_F(TimedRewardsTest, PausedTimeMovesTheSavedStartForward) {
  game.start(kScene);
  game.waitSeconds(5);
  const std::string shown = game.text("TimedTimerText");
  const DateTime before = savedStart();
  game.world().setTimeScale(0);
  game.waitSeconds(60);
  EXPECT_EQ(game.text("TimedTimerText"), shown);
  // The saved start should have moved by the paused 60 seconds; taking them off again must give
  // the start read before the pause.
  EXPECT_LE(distance(savedStart() - TimeSpan::fromSeconds(60), before), TimeSpan::fromSeconds(0.1));
  game.restart(kScene);
  EXPECT_EQ(game.text("TimedTimerText"), shown) << "the paused minute is not counted after a restart either";
}

// The panel's claim button stays closed during a wait (see HourlyBonusTest); the claim operation
// itself still restarts a running wait, as a script or another scene may call it.
TEST_F(TimedRewardsTest, ClaimDuringAWaitRestartsTheFullWaitAndOpensThePopup) {
  game.start(kScene);
  game.waitSeconds(90);
  // Calls the panel's handler by name instead of tapping, since the button does not take a tap
  // during a wait.
  ASSERT_TRUE(game.object("TimedRewardsPanel").get<TimedRewardsInterface>()->invoke("OnClaimClick"));
  EXPECT_TRUE(game.active("TimedPopup"));
  EXPECT_FALSE(timed().canClaim);
  // After 90 seconds a wait that was not restarted would have at most 3510 seconds left, so this
  // bound proves the restart; the 0.05 leaves room for frame time.
  EXPECT_GE(timed().timer, TimeSpan::fromSeconds(3600 - 0.05));
  game.tap("TimedPopupClose");
  EXPECT_FALSE(game.active("TimedPopup"));
  EXPECT_EQ(game.text("TimedTimerText"), "00:59:59");
}

TEST_F(TimedRewardsTest, ResetForgetsTheStartAndWaitsAFullHour) {
  game.settings.debugRewards = true;  // the reset is a test button
  game.store.setString("TimedRewardsTime", (game.clock.now() - TimeSpan::fromHours(2)).formatRoundTrip());
  game.start(kScene);
  ASSERT_TRUE(timed().canClaim);
  // The press is made step by step instead of with tap, so the state can be checked before the
  // next countdown frame changes it.
  game.pointer().pointerTo(game.object("TimedResetButton"));
  game.pointer().press();
  game.pointer().release();  // the reset runs in this frame, before the countdown's frame
  EXPECT_FALSE(timed().canClaim);
  // The stored start was two hours old, so a start close to now shows that the reset wrote a new
  // one.
  EXPECT_LE(distance(savedStart(), game.clock.now()), TimeSpan::fromSeconds(0.1));
  game.frames(1);
  EXPECT_EQ(game.text("TimedTimerText"), "00:59:59");
}

TEST_F(TimedRewardsTest, AnUnreadableStartBeginsAFullWaitWithOneWarning) {
  game.store.setString("TimedRewardsTime", "not a date");
  game.start(kScene);
  EXPECT_EQ(game.text("TimedTimerText"), "01:00:00");
  int warnings = 0;
  // The comparison adds 1 for a warning and 0 for any other level.
  for (const LogLine& line : game.log.lines()) warnings += line.level == LogLevel::Warning;
  EXPECT_EQ(warnings, 1);
}

TEST_F(TimedRewardsTest, AStartInTheFutureNeverMakesTheWaitLongerThanOneWait) {
  // Without a limit, a start five hours ahead would leave 5 + 1 = 6 hours to wait.
  game.store.setString("TimedRewardsTime", (game.clock.now() + TimeSpan::fromHours(5)).formatRoundTrip());
  game.start(kScene);
  EXPECT_LE(timed().timer, TimeSpan::fromHours(1));
  EXPECT_EQ(game.text("TimedTimerText"), "01:00:00");
}

TEST_F(TimedRewardsTest, AStartSavedUnderAnotherOffsetCountsByTheInstant) {
  const DateTime start = game.clock.now() - TimeSpan::fromSeconds(10 * 60);
  // The same instant written with an offset of 5 * 60 + 30 = 330 minutes. Comparing the written
  // local times instead of the instants would be wrong by the difference in offsets; by the
  // instant, 10 minutes have passed and 50 remain.
  game.store.setString("TimedRewardsTime", DateTime(start.utcTicks(), 5 * 60 + 30).formatRoundTrip());
  game.start(kScene);
  EXPECT_EQ(game.text("TimedTimerText"), "00:50:00");
}

TEST_F(TimedRewardsTest, TheSharedInstanceGoesWithItsScene) {
  game.start(kScene);
  // Checked first, so that the null after the scene change means the instance went away and not
  // that it never existed.
  ASSERT_NE(TimedRewards::existingInstance(), nullptr);
  game.loadScene("levelSelection");
  EXPECT_EQ(TimedRewards::existingInstance(), nullptr);
}

struct CountdownCase {
  const char* name;
  TimeSpan left;
  const char* text;
};

// The hours are what is left after whole days are taken out: 25 hours is one day and one hour,
// shown as 01:00:00, and 24 hours shows as zero.
TEST(CountdownTextTest, ShowsHoursMinutesAndSecondsTwoDigitsEach) {
  const CountdownCase cases[] = {
      {"one hour", TimeSpan::fromHours(1), "01:00:00"},
      {"mixed", TimeSpan::fromSeconds(7 * 3600 + 5 * 60 + 9), "07:05:09"},
      {"under a second", TimeSpan::fromSeconds(0.4), "00:00:00"},
      {"a fraction is cut", TimeSpan::fromSeconds(59.9), "00:00:59"},
      {"a day or more shows only the hours component", TimeSpan::fromHours(25), "01:00:00"},
      {"exactly a day", TimeSpan::fromHours(24), "00:00:00"},
  };
  for (const CountdownCase& c : cases) EXPECT_EQ(formatCountdown(c.left), c.text) << c.name;
}

}  // namespace
}  // namespace ww::test
