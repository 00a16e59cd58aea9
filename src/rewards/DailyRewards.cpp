/*
 * Works out which calendar day can be claimed and records the claims in the store. CheckRewards
 * turns the time since the stored claim into availableReward and lastReward. ClaimPrize compares a
 * day with those two fields, calls the handlers, saves the claim and checks again. The fields are
 * only as fresh as the last CheckRewards, so one has to run before a claim.
 */
#include "rewards/DailyRewards.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/ProgramStatics.h"
#include "platform/SharedInstance.h"
#include "platform/World.h"

namespace ww {

Handle<DailyRewards> DailyRewards::_instance;
// A new program run starts without the previous run's calendar.
const bool DailyRewards::registered_ = ProgramStatics::onReset([] { _instance = nullptr; });

DailyRewards* DailyRewards::instance(World& world) { return sharedInstance(world, _instance, "DailyRewards"); }

void DailyRewards::onCreate() {
  object().setSurvivesLoads(true);
  if (!_instance)
    _instance = this;
  else if (_instance.get() != this)
    world().destroy(object());
}

// The reward clock: whole seconds of game time, never more than one a frame.
void DailyRewards::onFrame() {
  t += static_cast<float>(frameTime());
  if (t >= 1) {
    timer = timer + TimeSpan::fromSeconds(1);
    t = 0;
  }
}

void DailyRewards::Initialize() {
  timer = clock().now();
  isInitialized = true;
}

int DailyRewards::rewardFor(int day) const {
  if (day < 1 || day > dayCount()) return 0;
  return rewards[static_cast<size_t>(day - 1)];
}

int DailyRewards::storedLastReward() const { return std::clamp(LAST_REWARD.read(prefs()), 0, dayCount()); }

bool DailyRewards::readLastRewardTime() {
  const std::string text = LAST_REWARD_TIME.read(prefs());
  if (text.empty()) return false;
  if (auto parsed = DateTime::parseRoundTrip(text)) {
    lastRewardTime = *parsed;
    return true;
  }
  if (text != warnedAbout_) {
    log().warning(std::string(1, '"').append(LAST_REWARD_TIME.name) +
                  "\" holds an unreadable date; the calendar starts again at day 1");
    warnedAbout_ = text;
  }
  return false;
}

void DailyRewards::CheckRewards() {
  // Only the first check takes the device time. Later ones keep the timer as it is, including the
  // hours or days the panel's test operations added.
  if (!isInitialized) Initialize();
  const std::string stored = LAST_REWARD_TIME.read(prefs());
  lastReward = storedLastReward();
  if (stored.empty()) {
    availableReward = 1;
    return;
  }
  if (!readLastRewardTime()) {
    // An unreadable claim time counts as no claim: day 1, nothing claimed in this cycle.
    availableReward = 1;
    lastReward = 0;
    return;
  }
  const TimeSpan elapsed = timer - lastRewardTime;
  const int64_t hours = elapsed.ticks() / TimeSpan::kTicksPerHour;  // truncated toward zero
  log().info("Last claim was " + std::to_string(hours) + " hours ago.");
  // The absolute value treats a claim time ahead of the timer like one behind it: 30 hours either
  // way give 1 day. Both divisions truncate, so 47 h 59 min is still 1 day.
  const int64_t days = std::llabs(hours) / 24;
  if (days == 0) {
    availableReward = 0;
  } else if (days == 1) {
    // In a calendar of 7 days, a stored 7 leads back to day 1, and lastReward is cleared so that
    // no day of the new round counts as claimed.
    if (lastReward == dayCount()) {
      availableReward = 1;
      lastReward = 0;
    } else {
      availableReward = lastReward + 1;
      log().info("Player can claim prize " + std::to_string(availableReward));
    }
  } else {
    availableReward = 1;
    lastReward = 0;
    log().info("Prize reset ");
  }
}

void DailyRewards::ClaimPrize(int day) {
  // Only a day of the calendar can be claimed: with nothing available, day 0 is not a claim.
  if (day == availableReward && day >= 1 && day <= dayCount()) {
    // The handlers run before the claim is stored, while availableReward and lastReward still hold
    // their values from before it.
    onClaimPrize.call(day);
    log().info("Reward [" + std::to_string(rewardFor(day)) + "] Claimed!");
    LAST_REWARD.write(prefs(), availableReward);
    // Saved from the reward clock, not the device clock, so the check below finds no time elapsed
    // and sets availableReward to 0.
    LAST_REWARD_TIME.write(prefs(), timer.formatRoundTrip());
  } else if (lastReward >= day) {
    // A claim of day 0, made while nothing is available, also ends here, because lastReward is
    // never below 0.
    onPrizeAlreadyClaimed.call(day);
    log().info("Reward already claimed. Try again tomorrow");
  } else {
    log().info("Cannot Claim this reward! Can only claim reward #" + std::to_string(availableReward));
  }
  CheckRewards();
}

// Clears only the store. The fields keep their old values until the next CheckRewards, and that
// leaves lastRewardTime alone when no time is stored.
void DailyRewards::Reset() {
  LAST_REWARD.erase(prefs());
  LAST_REWARD_TIME.erase(prefs());
}

}  // namespace ww
