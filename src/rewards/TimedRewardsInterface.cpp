/*
 * Drives the timed reward's panel from the shared TimedRewards, which keeps the wait itself. Each
 * frame copies the remaining time into the label, and the click operations pass claims and resets
 * back to it.
 */
#include "rewards/TimedRewardsInterface.h"

#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/World.h"
#include "rewards/Countdown.h"
#include "rewards/TimedRewards.h"

namespace ww {

const Operations& TimedRewardsInterface::operations() const {
  static const Operations table = Operations::of<TimedRewardsInterface>()
                                      .add("OnClaimClick", &TimedRewardsInterface::OnClaimClick)
                                      .add("OnResetClick", &TimedRewardsInterface::OnResetClick)
                                      .add("OnCloseRewardClick", &TimedRewardsInterface::OnCloseRewardClick);
  return table;
}

TimedRewards& TimedRewardsInterface::timed() { return *TimedRewards::instance(world()); }

void TimedRewardsInterface::onFirstFrame() {
  // The callback keeps a handle instead of a bare pointer, so it can check that the panel is still
  // there before calling it.
  Handle<TimedRewardsInterface> self(this);
  timed().onCanClaim.add([self] {
    if (auto* panel = self.get()) panel->OnCanClaim();
  });
  Reset();
}

void TimedRewardsInterface::onFrame() {
  const TimeSpan left = timed().timer;
  // At zero or below the label is left alone, so it keeps the last text written to it.
  if (left > TimeSpan())
    if (Label* label = txtTimer.get()) label->setText(formatCountdown(left));
}

void TimedRewardsInterface::OnClaimClick() {
  timed().Claim();
  Reset();
  if (GameObject* popup = panelReward.get()) popup->setActive(true);
}

void TimedRewardsInterface::OnResetClick() {
  Reset();
  timed().Reset();
}

void TimedRewardsInterface::OnCloseRewardClick() {
  if (GameObject* popup = panelReward.get()) popup->setActive(false);
}

void TimedRewardsInterface::Reset() {
  if (Label* label = txtTimer.get()) label->setText("");
}

}  // namespace ww
