#pragma once
// The daily reward calendar: one shared instance that survives scene loads. The first claim is
// day 1; a claim 24 to 48 hours after the previous one unlocks the next day; after the last day the
// calendar starts again; 48 hours or more sends the player back to day 1.
//
//   DailyRewards& calendar = *DailyRewards::instance(world);
//   calendar.CheckRewards();
//   calendar.ClaimPrize(calendar.availableReward);
//
// Elapsed times are taken on the reward clock `timer`, which starts at the device time and then
// moves with game time, at most one second per frame.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/DateTime.h"
#include "platform/Handle.h"
#include "rewards/HandlerList.h"
#include "state/PrefKeys.h"

namespace ww {

class World;

class DailyRewards : public Behaviour {
 public:
  static constexpr const keys::TimeKey& LAST_REWARD_TIME = keys::kLastRewardTime;
  static constexpr const keys::IntKey& LAST_REWARD = keys::kLastReward;
  static constexpr const char* FMT = "O";

  // The shared instance: the existing one, else one found among the loaded objects, else a new one.
  static DailyRewards* instance(World& world);
  // The shared instance if there is one, without creating any.
  static DailyRewards* existingInstance() { return _instance.get(); }

  void CheckRewards();
  void ClaimPrize(int day);
  // Forgets every claim (the store keys go).
  void Reset();

  // The day's amount, 0 for a day outside the calendar.
  int rewardFor(int day) const;
  int dayCount() const { return static_cast<int>(rewards.size()); }

  std::vector<int> rewards;  // coins of each day, day 1 first; filled by the scene
  DateTime timer;
  DateTime lastRewardTime;
  int availableReward = 0;
  int lastReward = 0;
  HandlerList<int> onClaimPrize;
  HandlerList<int> onPrizeAlreadyClaimed;

 protected:
  // The creation step: marks the object to survive loads; a second calendar removes its own object.
  void onCreate() override;
  void onFrame() override;

 private:
  void Initialize();
  // The stored day, kept inside the calendar: an old or hand-edited save never indexes past it.
  int storedLastReward() const;
  // The stored claim time, or nothing when absent or unreadable (one warning per bad value).
  bool readLastRewardTime();

  float t = 0;
  bool isInitialized = false;
  std::string warnedAbout_;
  static Handle<DailyRewards> _instance;
  static const bool registered_;
};

}  // namespace ww
