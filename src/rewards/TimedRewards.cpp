#include "rewards/TimedRewards.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/ProgramStatics.h"
#include "platform/SharedInstance.h"
#include "platform/World.h"

namespace ww {

Handle<TimedRewards> TimedRewards::_instance;
const bool TimedRewards::registered_ = ProgramStatics::onReset([] { _instance = nullptr; });

TimedRewards* TimedRewards::instance(World& world) { return sharedInstance(world, _instance, "TimedRewards"); }

void TimedRewards::onCreate() {
  if (!_instance)
    _instance = this;
  else if (_instance.get() != this)
    world().destroy(object());
  InitializeTimer();
}

void TimedRewards::InitializeTimer() {
  const std::string saved = TIMED_REWARDS_TIME.read(prefs());
  if (saved.empty()) {
    timer = maxWait();
    return;
  }
  const auto start = DateTime::parseRoundTrip(saved);
  if (!start) {
    log().warning("\"" + std::string(TIMED_REWARDS_TIME.name) + "\" holds an unreadable date; a full wait starts now");
    timer = maxWait();
    return;
  }
  lastRewardTime = *start;
  // A start in the future (the device clock was set back) never makes the wait longer than one wait.
  timer = std::min((lastRewardTime - clock().now()) + maxWait(), maxWait());
}

void TimedRewards::onFrame() {
  if (canClaim) return;
  timer -= TimeSpan::fromSeconds(frameTime());
  if (timer > TimeSpan()) {
    // The start the time left implies: paused time moves it forward, so it is not counted later.
    TIMED_REWARDS_TIME.write(prefs(), (clock().now() + (timer - maxWait())).formatRoundTrip());
    return;
  }
  canClaim = true;
  onCanClaim.call();
}

void TimedRewards::Claim() {
  TIMED_REWARDS_TIME.write(prefs(), clock().now().formatRoundTrip());
  timer = maxWait();
  canClaim = false;
}

void TimedRewards::Reset() {
  TIMED_REWARDS_TIME.erase(prefs());
  canClaim = false;
  timer = maxWait();
}

}  // namespace ww
