#pragma once
// The timed reward: after each claim the player waits maxTime seconds (an hour by default). The
// start of the wait is saved, so time spent with the program closed counts toward it.
//
//   TimedRewards& timed = *TimedRewards::instance(world);
//   if (timed.canClaim) timed.Claim();
//
// One shared instance per scene: it goes with its scene, and the next scene gets its own.
#include <string>

#include "platform/Behaviour.h"
#include "platform/DateTime.h"
#include "platform/Handle.h"
#include "platform/TimeSpan.h"
#include "rewards/HandlerList.h"
#include "state/PrefKeys.h"

namespace ww {

class World;

class TimedRewards : public Behaviour {
 public:
  static constexpr const keys::TimeKey& TIMED_REWARDS_TIME = keys::kTimedRewardsTime;
  static constexpr const char* FMT = "O";

  static TimedRewards* instance(World& world);
  static TimedRewards* existingInstance() { return _instance.get(); }

  // Starts a new full wait now.
  void Claim();
  // Forgets the saved start and starts a full wait.
  void Reset();

  TimeSpan maxWait() const { return TimeSpan::fromSeconds(maxTime); }

  DateTime lastRewardTime;
  TimeSpan timer;
  float maxTime = 3600;
  HandlerList<> onCanClaim;
  bool canClaim = false;

 protected:
  // The creation step: the first of the scene becomes the shared one; a second removes its object.
  void onCreate() override;
  void onFrame() override;

 private:
  void InitializeTimer();

  static Handle<TimedRewards> _instance;
  static const bool registered_;
};

}  // namespace ww
