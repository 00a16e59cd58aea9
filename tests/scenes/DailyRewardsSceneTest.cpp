// The reward scene as the player sees it: the calendar's tiles, claim, popup, countdown and coin
// label, the reward clock, the shared calendar across scenes, sounds, music and the test buttons.
#include <gtest/gtest.h>

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SoundPlayer.h"
#include "rewards/DailyRewards.h"
#include "scenes/SceneKit.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

// Plays the reward scene through a GameHarness and compares what the player sees with what the
// store, the calendar and the reward clock hold. A test fills the store, the clock or the settings
// first and then starts the scene, since the calendar opens on what it finds there. After that it
// taps controls or runs frames and reads back texts, tile colours, saved values and sounds. Two
// times are in play: the harness clock stands for the device, and the calendar's own timer decides
// when a claim is due.
constexpr const char* kScene = "DailyRewardsExampleCanvas";

// The scene is not started in a SetUp, so each test can still change the store or settings before
// it calls start. GoogleTest builds a new fixture, and so a new harness, for every test.
class DailyRewardsSceneTest : public ::testing::Test {
 protected:
  // Writes a claim of the given day, made that long before the harness clock's present time, then
  // starts the scene. The writes must come first: the calendar has to find the claim when it
  // opens.
  void startWithLastClaim(int day, TimeSpan ago) {
    game.store.setInt("LastReward", day);
    game.store.setString("LastRewardTime", (game.clock.now() - ago).formatRoundTrip());
    game.start(kScene);
  }
  // Needs a living calendar: existingInstance() is null after a restart until the reward scene is
  // loaded again, and this would dereference it.
  DailyRewards& calendar() { return *DailyRewards::existingInstance(); }
  // Days count from 1 but the group's children from 0, so day 3's claimed mark is at
  // DailyRewardsGroup/#2/Background/#3.
  std::string tile(int day, const std::string& part) {
    return "DailyRewardsGroup/#" + std::to_string(day - 1) + "/" + part;
  }
  Color tileColor(int day) { return game.object(tile(day, "Background")).get<Image>()->color; }
  // Runs frames until the reward clock has moved on by one second.
  void untilTheRewardClockTicks() {
    // A copy, not a reference, so the loop can see the timer change. The 200-frame limit ends the
    // loop even if the clock stands still, and the caller is not told.
    const DateTime before = calendar().timer;
    for (int i = 0; i < 200 && calendar().timer == before; ++i) game.frames(1);
  }

  GameHarness game;
};

TEST_F(DailyRewardsSceneTest, AFirstVisitOffersDayOneWithNothingClaimed) {
  game.start(kScene);
  ASSERT_EQ(game.object("DailyRewardsGroup").childCount(), 7u);
  const int amounts[] = {10, 20, 30, 50, 75, 100, 150};
  for (int day = 1; day <= 7; ++day) {
    EXPECT_EQ(game.text(tile(day, "Background/DayText")), "Day " + std::to_string(day));
    EXPECT_EQ(game.text(tile(day, "Background/RewardText")), std::to_string(amounts[day - 1]));
    EXPECT_FALSE(game.object(tile(day, "Background/#3")).activeSelf()) << "day " << day;
  }
  // The accent colour marks the day on offer. Palette 0 is the right one to compare with because a
  // fresh store plays the first theme.
  EXPECT_EQ(tileColor(1), themePalette(0).accent);
  EXPECT_NE(tileColor(2), themePalette(0).accent);
  EXPECT_TRUE(game.active("BtnClaim"));
  EXPECT_FALSE(game.active("TimeDueText"));
  EXPECT_FALSE(game.active("RewardPopup"));
}

TEST_F(DailyRewardsSceneTest, ClaimingShowsThePopupAndAddsTheDaysCoins) {
  game.store.setInt("Coins", 60);
  // Thirty hours is past the 24-hour wait, so day 3 is on offer: its 30 coins take the 60 in the
  // store to 90.
  startWithLastClaim(2, TimeSpan::fromHours(30));
  EXPECT_EQ(game.text("DailyCoinsText"), "60");
  game.tap("BtnClaim");
  EXPECT_TRUE(game.active("RewardPopup"));
  EXPECT_EQ(game.text("RewardPopupText"), "You got 30 coins!");
  EXPECT_EQ(game.store.getInt("Coins"), 90);
  EXPECT_EQ(game.text("DailyCoinsText"), "90");
  EXPECT_EQ(game.store.getInt("LastReward"), 3);
  EXPECT_TRUE(game.object(tile(3, "Background/#3")).activeSelf());
  EXPECT_FALSE(game.active("BtnClaim"));
  EXPECT_TRUE(game.active("TimeDueText"));
  game.tap("RewardPopupClose");
  EXPECT_FALSE(game.active("RewardPopup"));
}

TEST_F(DailyRewardsSceneTest, TheCountdownShowsTheTimeLeftFromTheClaimInstant) {
  game.start(kScene);
  // Stopped after the start and before the claim, so the saved claim time and the timer can be
  // compared for exact equality.
  game.world().setTimeScale(0);  // the reward clock stands still at the claim instant
  game.tap("BtnClaim");
  EXPECT_EQ(game.store.getString("LastRewardTime"), calendar().timer.formatRoundTrip());
  EXPECT_EQ(game.text("TimeDueText"), "00:00:00") << "exactly 24 hours have an hours component of 0";
  game.world().setTimeScale(1);
  untilTheRewardClockTicks();
  // One more frame lets the label catch up with a timer that changed in the last frame of the
  // loop.
  game.frames(1);
  EXPECT_EQ(game.text("TimeDueText"), "23:59:59");
}

TEST_F(DailyRewardsSceneTest, TheCountdownReachingZeroOffersTheNextDayWithoutAReload) {
  // The claim is three seconds short of 24 hours old, so the four-second wait below crosses the
  // moment the next day falls due.
  startWithLastClaim(1, TimeSpan::fromHours(24) - TimeSpan::fromSeconds(3));
  EXPECT_EQ(game.text("TimeDueText"), "00:00:03");
  EXPECT_FALSE(game.active("BtnClaim"));
  game.waitSeconds(4);
  EXPECT_TRUE(game.active("BtnClaim"));
  EXPECT_FALSE(game.active("TimeDueText"));
  EXPECT_EQ(calendar().availableReward, 2);
  EXPECT_EQ(tileColor(2), themePalette(0).accent);
  EXPECT_EQ(game.world().sceneName(), kScene);
}

TEST_F(DailyRewardsSceneTest, TheRewardClockIgnoresPausedTimeAndTheDeviceClock) {
  startWithLastClaim(1, TimeSpan::fromHours(2));
  const DateTime start = calendar().timer;
  game.world().setTimeScale(0);
  game.waitSeconds(10);
  // If the device clock counted, the claim would now be 2 + 30 = 32 hours old and the button would
  // show.
  game.clock.advance(TimeSpan::fromHours(30));  // time in the background
  game.frames(1);
  EXPECT_EQ(calendar().timer, start);
  EXPECT_FALSE(game.active("BtnClaim"));
  game.world().setTimeScale(1);
  // The extra tenth carries the clock past its third tick. It moves in whole seconds, so the
  // difference is exactly three.
  game.waitSeconds(3.1);
  EXPECT_EQ(calendar().timer - start, TimeSpan::fromSeconds(3));
}

TEST_F(DailyRewardsSceneTest, AStallAddsAtMostOneSecondAFrame) {
  game.start(kScene);
  const DateTime start = calendar().timer;
  // Six frames of five seconds are 30 seconds of stall, yet the timer may gain six at most. The
  // lower bound shows that it still runs.
  for (int i = 0; i < 6; ++i) game.world().runFrame(5.0);
  EXPECT_LE(calendar().timer - start, TimeSpan::fromSeconds(6));
  EXPECT_GE(calendar().timer - start, TimeSpan::fromSeconds(1));
}

TEST_F(DailyRewardsSceneTest, TheCalendarSurvivesOtherScenesAndADuplicateRemovesItself) {
  startWithLastClaim(1, TimeSpan::fromHours(2));
  DailyRewards* shared = DailyRewards::existingInstance();
  EXPECT_EQ(shared->onClaimPrize.size(), 1u);

  game.loadScene("levelSelection");
  ASSERT_EQ(DailyRewards::existingInstance(), shared);
  EXPECT_TRUE(shared->object().survivesLoads());
  // A handler left behind would point at a panel that went with its scene, and the count after the
  // return below would be two instead of one.
  EXPECT_EQ(shared->onClaimPrize.size(), 0u) << "the panel's handlers go with the panel";
  const DateTime before = shared->timer;
  game.waitSeconds(2.5);
  EXPECT_GT(shared->timer, before) << "the reward clock runs in other scenes";

  game.loadScene(kScene);
  // Loading the scene again brings a second calendar; this frame gives it time to remove itself
  // before the count.
  game.frames(1);
  EXPECT_EQ(DailyRewards::existingInstance(), shared);
  int calendars = 0;
  game.world().forEachObject([&](GameObject& o) { calendars += o.get<DailyRewards>() != nullptr; });
  EXPECT_EQ(calendars, 1);
  EXPECT_EQ(shared->onClaimPrize.size(), 1u);
  EXPECT_EQ(game.object("DailyRewardsGroup").childCount(), 7u);
}

TEST_F(DailyRewardsSceneTest, ARestartStartsTheRewardClockAgainFromTheDeviceTime) {
  game.start(kScene);
  game.waitSeconds(3);
  game.restart();
  EXPECT_EQ(DailyRewards::existingInstance(), nullptr);
  game.clock.advance(TimeSpan::fromHours(5));
  game.loadScene(kScene);
  // A timer carried over the restart would lag about five hours behind. One second of lag is
  // allowed because the timer keeps whole seconds.
  EXPECT_GE(calendar().timer - game.clock.now(), TimeSpan::fromSeconds(-1));
}

TEST_F(DailyRewardsSceneTest, TheBackButtonReturnsToTheMenus) {
  game.start(kScene);
  game.tap("BackButton");
  game.frames(1);
  EXPECT_EQ(game.world().sceneName(), "levelSelection");
}

TEST_F(DailyRewardsSceneTest, ButtonsClickOnlyWhileSoundIsOn) {
  game.start(kScene);
  // Empties the record of effects, so that the list compared below holds just the two taps.
  game.audio.takeEffects();
  game.tap("BtnClaim");
  game.tap("RewardPopupClose");
  EXPECT_EQ(game.audio.takeEffects(), (std::vector<std::string>{"MenuClick", "MenuClick"}));

  GameHarness quiet;
  // The stored value 1 means off, for "sound" here and for "music" in the next test; a fresh store
  // plays both.
  quiet.store.setInt("sound", 1);
  quiet.start(kScene);
  quiet.tap("BtnClaim");
  quiet.tap("RewardPopupClose");
  quiet.tap("BackButton");
  EXPECT_TRUE(quiet.audio.effects().empty());
}

TEST_F(DailyRewardsSceneTest, MusicStartsMutedOnlyWhenMusicIsOff) {
  game.start(kScene);
  EXPECT_FALSE(game.object("RewardsMusic").get<SoundPlayer>()->mute);
  EXPECT_FALSE(game.audio.musicMuted());
  EXPECT_FALSE(game.audio.music().empty());

  GameHarness muted;
  muted.store.setInt("music", 1);
  muted.start(kScene);
  EXPECT_TRUE(muted.object("RewardsMusic").get<SoundPlayer>()->mute);
  EXPECT_TRUE(muted.audio.musicMuted());
}

TEST_F(DailyRewardsSceneTest, TheTestButtonsShowOnlyWhenTheSettingsAskForThem) {
  game.start(kScene);
  for (const char* name : {"ResetDaysButton", "AdvanceDayButton", "AdvanceHourButton", "TimedResetButton"})
    EXPECT_FALSE(game.active(name)) << name;

  GameHarness debug;
  // Set before the start, as the scene decides then whether to show these buttons.
  debug.settings.debugRewards = true;
  debug.start(kScene);
  for (const char* name : {"ResetDaysButton", "AdvanceDayButton", "AdvanceHourButton", "TimedResetButton"})
    EXPECT_TRUE(debug.active(name)) << name;
}

TEST_F(DailyRewardsSceneTest, AClaimedTileShowsItsDayAndAmountWithATickOverTheCoin) {
  startWithLastClaim(2, TimeSpan::fromHours(1));
  for (int day = 1; day <= 2; ++day) {
    const GameObject& mark = game.object(tile(day, "Background/#3"));
    EXPECT_TRUE(mark.activeInHierarchy()) << day;
    EXPECT_EQ(mark.get<Image>()->icon, "check") << day;
    // A label under the mark would be drawn across the day and amount that the tile already shows.
    EXPECT_TRUE(mark.getInChildren<Label>().empty()) << "no caption drawn over the tile's own texts, day " << day;
    const GameObject& coin = game.object(tile(day, "Background/Coin"));
    EXPECT_EQ(mark.position().y, coin.position().y) << "the tick sits on the coin, day " << day;
  }
  EXPECT_EQ(game.text(tile(2, "Background/RewardText")), "20");
  EXPECT_EQ(game.text(tile(2, "Background/DayText")), "Day 2");
  EXPECT_FALSE(game.object(tile(3, "Background/#3")).activeSelf());
}

TEST_F(DailyRewardsSceneTest, TheTestButtonsMoveTheRewardClockAndReset) {
  game.settings.debugRewards = true;
  startWithLastClaim(7, TimeSpan::fromHours(1));
  EXPECT_FALSE(game.active("BtnClaim"));
  // The claim is one hour old at the start, so 22 taps make 23 hours and the next tap reaches 24.
  for (int i = 0; i < 22; ++i) game.tap("AdvanceHourButton");
  EXPECT_FALSE(game.active("BtnClaim")) << "23 hours";
  game.tap("AdvanceHourButton");
  EXPECT_TRUE(game.active("BtnClaim")) << "24 hours";
  // Day 7 was the last one claimed, so the day on offer wraps round to 1 instead of going on to 8.
  EXPECT_EQ(calendar().availableReward, 1) << "after the last day the calendar starts again";

  game.tap("BtnClaim");
  game.tap("RewardPopupClose");
  game.tap("AdvanceDayButton");
  EXPECT_EQ(calendar().availableReward, 2);

  game.tap("ResetDaysButton");
  EXPECT_EQ(calendar().availableReward, 1);
  // Reset removes the keys instead of writing zeros, which leaves the store as it is on a first
  // visit.
  EXPECT_FALSE(game.store.hasKey("LastReward"));
  EXPECT_FALSE(game.store.hasKey("LastRewardTime"));
  for (int day = 1; day <= 7; ++day) EXPECT_FALSE(game.object(tile(day, "Background/#3")).activeSelf()) << day;
}

}  // namespace
}  // namespace ww::test
