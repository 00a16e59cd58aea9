/*
 * Shows the calendar kept by DailyRewards and passes the player's clicks on to it. A claim click
 * calls ClaimPrize, which calls back into OnClaimPrize through the handler added in the first
 * frame. The coins are paid there, and the tiles are rebuilt once ClaimPrize returns. While no day
 * can be claimed, a countdown runs each frame, and when it ends the calendar is checked again. The
 * calendar survives scene loads, so the panel takes its handlers off when it is destroyed.
 */
#include "rewards/DailyRewardsInterface.h"

#include <string>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/GridContainer.h"
#include "platform/Label.h"
#include "platform/PrefStore.h"
#include "platform/SoundPlayer.h"
#include "platform/World.h"
#include "rewards/Countdown.h"
#include "rewards/DailyRewardUI.h"
#include "rewards/DailyRewards.h"
#include "state/GameNames.h"
#include "state/SavedState.h"

namespace ww {

const Operations& DailyRewardsInterface::operations() const {
  static const Operations table = Operations::of<DailyRewardsInterface>()
                                      .add("UpdateUI", &DailyRewardsInterface::UpdateUI)
                                      .add("OnClaimClick", &DailyRewardsInterface::OnClaimClick)
                                      .add("OnCloseRewardsClick", &DailyRewardsInterface::OnCloseRewardsClick)
                                      .add("backbtn", &DailyRewardsInterface::backbtn)
                                      .add("OnResetClick", &DailyRewardsInterface::OnResetClick)
                                      .add("OnAdvanceDayClick", &DailyRewardsInterface::OnAdvanceDayClick)
                                      .add("OnAdvanceHourClick", &DailyRewardsInterface::OnAdvanceHourClick);
  return table;
}

DailyRewards& DailyRewardsInterface::calendar() { return *DailyRewards::instance(world()); }

void DailyRewardsInterface::onFirstFrame() {
  buttonSoundSource = object().get<SoundPlayer>();
  DailyRewards& shared = calendar();
  // Has to come before UpdateUI below, which draws from availableReward and lastReward without
  // refreshing them.
  shared.CheckRewards();
  // The handlers hold a handle, so a call after this panel is gone does nothing.
  Handle<DailyRewardsInterface> self(this);
  claimHandler_ = shared.onClaimPrize.add([self](int day) {
    if (auto* panel = self.get()) panel->OnClaimPrize(day);
  });
  alreadyClaimedHandler_ = shared.onPrizeAlreadyClaimed.add([self](int day) {
    if (auto* panel = self.get()) panel->OnPrizeAlreadyClaimed(day);
  });
  subscribedTo_ = &shared;
  UpdateUI();
}

void DailyRewardsInterface::onDestroy() {
  // Goes through the remembered handle because calendar() could create a new calendar in the
  // middle of the teardown.
  if (DailyRewards* shared = subscribedTo_.get()) {
    shared->onClaimPrize.remove(claimHandler_);
    shared->onPrizeAlreadyClaimed.remove(alreadyClaimedHandler_);
  }
}

void DailyRewardsInterface::onFrame() {
  Label* countdown = txtTimeDue.get();
  // UpdateUI hides this label while a day can be claimed, which also stops the countdown and its
  // repeated checks.
  if (countdown && countdown->object().activeInHierarchy()) showCountdown();
}

void DailyRewardsInterface::showCountdown() {
  DailyRewards& shared = calendar();
  // With a claim at 10:00 and the timer at 12:30, minus 2:30 plus 24 hours leaves 21:30:00.
  const TimeSpan next = (shared.lastRewardTime - shared.timer) + TimeSpan::fromHours(24);
  if (next > TimeSpan()) {
    txtTimeDue->setText(formatCountdown(next));
    return;
  }
  // A full day has passed since the claim, so this check finds a day to claim and UpdateUI
  // replaces the countdown with the claim button.
  shared.CheckRewards();
  UpdateUI();
}

void DailyRewardsInterface::clearTiles() {
  GridContainer* group = dailyRewardsGroup.get();
  if (!group) return;
  for (const auto& tile : group->object().children()) world().destroy(*tile);
}

void DailyRewardsInterface::UpdateUI() {
  DailyRewards& shared = calendar();
  clearTiles();
  bool anyAvailable = false;
  GridContainer* group = dailyRewardsGroup.get();
  // Without a group or a template no tile is built, so anyAvailable stays false and the countdown
  // is shown, not the claim button.
  for (int day = 1; group && tileTemplate && day <= shared.dayCount(); ++day) {
    GameObject& copy = world().instantiate(tileTemplate, &group->object());
    copy.setLocalScale({1, 1, 0});
    DailyRewardUI* tile = copy.get<DailyRewardUI>();
    if (!tile) continue;
    tile->day = day;
    tile->reward = shared.rewardFor(day);
    // With lastReward 2 and availableReward 3, days 1 and 2 are claimed, day 3 is available and
    // the later days are neither.
    tile->isAvailable = day == shared.availableReward;
    tile->isClaimed = day <= shared.lastReward;
    tile->Refresh();
    anyAvailable = anyAvailable || tile->isAvailable;
  }
  if (Button* claim = btnClaim.get()) claim->object().setActive(anyAvailable);
  if (Label* countdown = txtTimeDue.get()) countdown->object().setActive(!anyAvailable);
}

void DailyRewardsInterface::OnClaimClick() {
  DailyRewards& shared = calendar();
  // While the player waits, availableReward is 0, which ClaimPrize does not accept as a claim, so
  // an extra click pays nothing. ClaimPrize ends with its own check, so only the redraw is left to
  // do here.
  shared.ClaimPrize(shared.availableReward);
  UpdateUI();
}

// Runs inside ClaimPrize, once for each accepted claim, and is where the day's coins reach the
// balance.
void DailyRewardsInterface::OnClaimPrize(int day) {
  btnsound();
  const int amount = calendar().rewardFor(day);
  if (GameObject* popup = panelReward.get()) popup->setActive(true);
  if (Label* text = txtReward.get()) text->setText("You got " + std::to_string(amount) + " coins!");
  // Paid whether or not the popup and the labels exist; they only display the result.
  const int coins = SavedState(prefs()).addCoins(amount);
  if (Label* balance = coinstests.get()) balance->setText(std::to_string(coins));
}

void DailyRewardsInterface::OnCloseRewardsClick() {
  btnsound();
  if (GameObject* popup = panelReward.get()) popup->setActive(false);
}

void DailyRewardsInterface::backbtn() {
  btnsound();
  world().loadScene(names::kLevelSelection);
}

void DailyRewardsInterface::OnResetClick() {
  DailyRewards& shared = calendar();
  shared.Reset();
  // Reset erases the stored time but not this field, and the check below does not overwrite it
  // when nothing is stored.
  shared.lastRewardTime = DateTime::minValue();
  shared.CheckRewards();
  UpdateUI();
}

void DailyRewardsInterface::OnAdvanceDayClick() {
  DailyRewards& shared = calendar();
  // Moves only the reward clock. If the last claim was 3 hours ago, one click makes it 27 hours
  // and opens the next day; a second click without a claim makes it 51 hours and sends the
  // calendar back to day 1.
  shared.timer = shared.timer + TimeSpan::fromDays(1);
  shared.CheckRewards();
  UpdateUI();
}

void DailyRewardsInterface::OnAdvanceHourClick() {
  DailyRewards& shared = calendar();
  shared.timer = shared.timer + TimeSpan::fromHours(1);
  shared.CheckRewards();
  UpdateUI();
}

void DailyRewardsInterface::btnsound() {
  if (!SavedState(prefs()).soundOn()) return;
  if (SoundPlayer* player = buttonSoundSource.get()) player->play();
}

}  // namespace ww
