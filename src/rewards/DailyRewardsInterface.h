#pragma once
// The daily calendar's panel: the day tiles, the claim button or the countdown to the next day,
// the popup that tells the amount won, and the coin balance.
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Prefab.h"

namespace ww {

class Button;
class DailyRewards;
class GridContainer;
class Label;
class SoundPlayer;

class DailyRewardsInterface : public Behaviour {
 public:
  const Operations& operations() const override;

  // Rebuilds the tiles and shows either the claim button or the countdown.
  void UpdateUI();
  void OnClaimClick();
  void OnCloseRewardsClick();
  void backbtn();
  // The calendar's test operations.
  void OnResetClick();
  void OnAdvanceDayClick();
  void OnAdvanceHourClick();

  Prefab tileTemplate;  // carries a DailyRewardUI
  Handle<GameObject> panelReward;
  Handle<Label> txtReward;
  Handle<Button> btnClaim;
  Handle<Label> txtTimeDue;
  Handle<GridContainer> dailyRewardsGroup;
  Handle<Label> coinstests;

 protected:
  void onFirstFrame() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  DailyRewards& calendar();
  void OnClaimPrize(int day);
  void OnPrizeAlreadyClaimed(int day) { (void)day; }
  void btnsound();
  void showCountdown();
  void clearTiles();

  Handle<SoundPlayer> buttonSoundSource;
  Handle<DailyRewards> subscribedTo_;
  int claimHandler_ = 0;
  int alreadyClaimedHandler_ = 0;
};

}  // namespace ww
