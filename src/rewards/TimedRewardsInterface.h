#pragma once
// The timed reward's panel: the countdown, claim and reset, and a popup shown after a claim.
#include "platform/Behaviour.h"
#include "platform/Handle.h"

namespace ww {

class Label;
class TimedRewards;

class TimedRewardsInterface : public Behaviour {
 public:
  const Operations& operations() const override;

  // Restarts a full wait whether or not the last one has ended, and opens the popup.
  void OnClaimClick();
  void OnResetClick();
  void OnCloseRewardClick();

  Handle<Label> txtTimer;
  Handle<GameObject> panelReward;

 protected:
  void onFirstFrame() override;
  void onFrame() override;

 private:
  TimedRewards& timed();
  void Reset();
  void OnCanClaim() {}
};

}  // namespace ww
