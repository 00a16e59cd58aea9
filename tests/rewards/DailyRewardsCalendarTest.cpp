// The calendar's rules: which day a check offers, from the stored last claim and the reward clock.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>

#include "rewards/DailyRewards.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

constexpr const char* kScene = "DailyRewardsExampleCanvas";

// expectedAvailable is the day on offer, 0 for none. expectedLastReward is the value the calendar
// holds after its check, which can differ from the stored one.
struct CalendarCase {
  // Also becomes the test's name, so it must stay unique once each character other than a letter
  // or digit is an underscore.
  const char* name;
  std::optional<int> lastReward;          // "LastReward", absent when empty
  std::optional<double> claimedHoursAgo;  // "LastRewardTime" this long before the device time; negative = later
  int expectedAvailable;
  int expectedLastReward;
};

// Under 24 hours offers nothing, 24 to just under 48 offers the day after the last claim, and 48
// or more starts again at day 1. The sign of the gap does not matter: 30 hours either way after
// day 2 offers day 3. Days are brought into 0 to 7, so 12 counts as 7, and the offer that follows
// day 7 starts a new round with last day 0.
const CalendarCase kCases[] = {
    {"never claimed", std::nullopt, std::nullopt, 1, 0},
    {"claimed under 24 hours ago", 2, 5, 0, 2},
    {"claimed just under 24 hours ago", 2, 23.99, 0, 2},
    {"claimed exactly 24 hours ago", 2, 24, 3, 2},
    {"claimed 24 to 48 hours ago", 2, 30, 3, 2},
    {"last day claimed 24 to 48 hours ago", 7, 30, 1, 0},
    {"claimed 48 hours ago", 3, 48, 1, 0},
    {"claimed a week ago", 5, 24 * 7, 1, 0},
    {"clock set back 24 to 48 hours before the claim", 2, -30, 3, 2},
    {"clock set back under 24 hours before the claim", 2, -5, 0, 2},
    {"a day beyond the calendar counts as the last day", 12, 30, 1, 0},
    {"a day beyond the calendar, claimed today", 12, 5, 0, 7},
    {"a negative day counts as none claimed", -4, 30, 1, 0},
};

class DailyRewardsCalendarTest : public ::testing::TestWithParam<CalendarCase> {};

TEST_P(DailyRewardsCalendarTest, CheckOffersTheRightDay) {
  const CalendarCase& c = GetParam();
  GameHarness game;
  if (c.lastReward) game.store.setInt("LastReward", *c.lastReward);
  // A fraction of an hour survives as seconds: 23.99 * 3600 = 86364, 36 short of a day. A negative
  // value subtracts to a time later than now, as if the clock had been set back.
  if (c.claimedHoursAgo)
    game.store.setString("LastRewardTime",
                         (game.clock.now() - TimeSpan::fromSeconds(*c.claimedHoursAgo * 3600)).formatRoundTrip());
  game.start(kScene);
  DailyRewards* calendar = DailyRewards::existingInstance();
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->availableReward, c.expectedAvailable) << c.name;
  EXPECT_EQ(calendar->lastReward, c.expectedLastReward) << c.name;
  EXPECT_EQ(game.active("BtnClaim"), c.expectedAvailable > 0) << c.name;
  EXPECT_EQ(game.active("TimeDueText"), c.expectedAvailable == 0) << c.name;
  for (int day = 1; day <= 7; ++day) {
    // Day 1 is child #0, hence the - 1. The marker follows the value after the check: a stored 12
    // claimed today marks all seven days, a reset marks none.
    const bool claimed = game.object("DailyRewardsGroup/#" + std::to_string(day - 1) + "/Background/#3").activeSelf();
    EXPECT_EQ(claimed, day <= c.expectedLastReward) << c.name << ", day " << day;
  }
  if (c.lastReward) {
    // Clamping and resetting stay in memory: a stored 12 remains 12 while lastReward is 7.
    EXPECT_EQ(game.store.getInt("LastReward"), *c.lastReward) << c.name << ": the store keeps its value";
  }
}

INSTANTIATE_TEST_SUITE_P(States, DailyRewardsCalendarTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CalendarCase>& info) {
                           std::string name;
                           // Google Test accepts only letters, digits and underscores in these
                           // names. The cast is needed because isalnum is undefined for negative
                           // char values.
                           for (const char* p = info.param.name; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

class DailyRewardsCheckTest : public ::testing::Test {
 protected:
  // Call before the scene starts, since its first check reads these keys. Negative hours put the
  // claim in the future.
  void claimedAgo(int day, double hours) {
    game.store.setInt("LastReward", day);
    game.store.setString("LastRewardTime", (game.clock.now() - TimeSpan::fromSeconds(hours * 3600)).formatRoundTrip());
  }
  int warnings() const {
    int count = 0;
    for (const LogLine& line : game.log.lines()) count += line.level == LogLevel::Warning;
    return count;
  }
  GameHarness game;
};

TEST_F(DailyRewardsCheckTest, TheChecksLogTheHoursAndTheOutcome) {
  claimedAgo(2, 30.5);
  game.start(kScene);
  EXPECT_TRUE(game.log.contains("Last claim was 30 hours ago."));
  EXPECT_TRUE(game.log.contains("Player can claim prize 3"));
}

TEST_F(DailyRewardsCheckTest, AGapOfTwoDaysLogsThePrizeReset) {
  claimedAgo(4, 49);
  game.start(kScene);
  EXPECT_TRUE(game.log.contains("Last claim was 49 hours ago."));
  EXPECT_TRUE(game.log.contains("Prize reset "));
}

TEST_F(DailyRewardsCheckTest, AClockSetBackLogsNegativeHours) {
  claimedAgo(1, -30);
  game.start(kScene);
  // The log keeps the sign, though the day on offer goes by the size of the gap.
  EXPECT_TRUE(game.log.contains("Last claim was -30 hours ago."));
}

TEST_F(DailyRewardsCheckTest, AnUnreadableClaimTimeCountsAsNoClaimWithOneWarning) {
  game.store.setInt("LastReward", 3);
  game.store.setString("LastRewardTime", "yesterday, more or less");
  game.start(kScene);
  DailyRewards* calendar = DailyRewards::existingInstance();
  EXPECT_EQ(calendar->availableReward, 1);
  EXPECT_EQ(calendar->lastReward, 0);
  // A second check of the same bad text adds no second warning.
  calendar->CheckRewards();
  EXPECT_EQ(warnings(), 1);
  game.tap("BtnClaim");
  EXPECT_EQ(game.text("RewardPopupText"), "You got 10 coins!");
  EXPECT_TRUE(DateTime::parseRoundTrip(game.store.getString("LastRewardTime")).has_value());
}

// The elapsed time is taken between instants: the same instant written with another offset (the
// player travelled, or daylight saving began) is no time at all.
TEST_F(DailyRewardsCheckTest, AnOffsetChangeNeitherGrantsNorWithholdsADay) {
  const DateTime now = game.clock.now();
  game.store.setInt("LastReward", 1);
  const DateTime claim = now - TimeSpan::fromHours(23);
  // The same instant, written with an offset of 5 * 60 = 300 minutes. Comparing printed local
  // times instead of instants would change the gap by the difference in offsets.
  game.store.setString("LastRewardTime", DateTime(claim.utcTicks(), 5 * 60).formatRoundTrip());
  game.start(kScene);
  EXPECT_EQ(DailyRewards::existingInstance()->availableReward, 0) << "23 hours, whatever the wall clocks say";

  GameHarness later;
  later.store.setInt("LastReward", 1);
  const DateTime earlier = now - TimeSpan::fromHours(25);
  later.store.setString("LastRewardTime", DateTime(earlier.utcTicks(), -8 * 60).formatRoundTrip());
  later.start(kScene);
  EXPECT_EQ(DailyRewards::existingInstance()->availableReward, 2) << "25 hours, whatever the wall clocks say";
}

TEST_F(DailyRewardsCheckTest, ClaimingAnotherDayChangesNothingButTheLog) {
  claimedAgo(1, 30);
  game.start(kScene);
  DailyRewards& calendar = *DailyRewards::existingInstance();
  const std::string before = game.store.getString("LastRewardTime");
  // Day 2 is on offer. Asking for a later day and for one already claimed gives different
  // messages, but neither touches the store.
  calendar.ClaimPrize(4);
  EXPECT_TRUE(game.log.contains("Cannot Claim this reward! Can only claim reward #2"));
  calendar.ClaimPrize(1);
  EXPECT_TRUE(game.log.contains("Reward already claimed. Try again tomorrow"));
  EXPECT_EQ(game.store.getString("LastRewardTime"), before);
  EXPECT_EQ(game.store.getInt("LastReward"), 1);
  EXPECT_EQ(calendar.availableReward, 2);
}

TEST_F(DailyRewardsCheckTest, WithNothingAvailableAClaimOfDayZeroIsNoClaim) {
  claimedAgo(1, 2);
  game.store.setInt("Coins", 60);
  game.start(kScene);
  DailyRewards& calendar = *DailyRewards::existingInstance();
  ASSERT_EQ(calendar.availableReward, 0);
  // Request and offer are both 0 here, so a check that only compared the two would accept the
  // claim and write day 0.
  calendar.ClaimPrize(calendar.availableReward);
  EXPECT_EQ(game.store.getInt("Coins"), 60);
  EXPECT_EQ(game.store.getInt("LastReward"), 1);
  EXPECT_FALSE(game.active("RewardPopup"));
  EXPECT_TRUE(game.log.contains("Reward already claimed. Try again tomorrow"));
}

TEST_F(DailyRewardsCheckTest, AClaimLogsTheAmountAndStoresTheDayAndTheRewardClock) {
  claimedAgo(3, 26);
  game.start(kScene);
  DailyRewards& calendar = *DailyRewards::existingInstance();
  calendar.ClaimPrize(4);
  EXPECT_TRUE(game.log.contains("Reward [50] Claimed!"));
  EXPECT_EQ(game.store.getInt("LastReward"), 4);
  // The time stored is the calendar's own reward clock, timer, so the check that follows measures
  // the gap on the same clock.
  EXPECT_EQ(game.store.getString("LastRewardTime"), calendar.timer.formatRoundTrip());
  EXPECT_EQ(calendar.availableReward, 0) << "the check right after a claim finds under 24 hours";
}

TEST_F(DailyRewardsCheckTest, ResetForgetsEveryClaim) {
  claimedAgo(3, 5);
  game.start(kScene);
  DailyRewards::existingInstance()->Reset();
  // The keys are removed rather than set to 0, which leaves the store as if nothing had been
  // claimed.
  EXPECT_FALSE(game.store.hasKey("LastReward"));
  EXPECT_FALSE(game.store.hasKey("LastRewardTime"));
}

}  // namespace
}  // namespace ww::test
