#pragma once
// What the hourly panel offers the player: its claim button is open only once the wait is over, a
// claim then pays Settings::hourlyBonusCoins and the popup says so, and the panel says "Ready!"
// while the bonus waits to be claimed. The wait itself is TimedRewards'; the claim goes through the
// panel's TimedRewardsInterface like any other.
//
//   auto& bonus = panel.add<HourlyBonus>();
//   bonus.claimButton = claim.get<Button>();   // bound to "ClaimBonus"
#include <string>

#include "platform/Behaviour.h"
#include "platform/Handle.h"

namespace ww {

class Button;
class Label;
class TimedRewardsInterface;

class HourlyBonus : public Behaviour {
 public:
  // What the popup says when a claim did not come through this panel's claim button.
  static constexpr const char* kPopupDefault = "Hourly bonus claimed";

  const Operations& operations() const override;

  // The claim button: pays once per wait, and only when the wait is over; at other times nothing.
  void ClaimBonus();

  // The text the popup shows after a paid claim.
  static std::string paidText(int coins);

  Handle<TimedRewardsInterface> panel;
  Handle<Button> claimButton;
  Handle<GameObject> readyMark;    // "Ready!", shown while the bonus can be claimed
  Handle<GameObject> waitCaption;  // "Next bonus in", shown while the wait runs
  Handle<Label> timerText;         // the countdown
  float readyAloneY = 0;           // where "Ready!" sits beside an empty countdown
  float readyAboveY = 0;           // and above one that stopped at 00:00:00
  Handle<GameObject> popup;
  Handle<Label> popupText;
  Handle<Label> coinsText;  // the scene's coin balance
  // The claim button's fill and caption colour, open and closed.
  struct Look {
    Color fill{1, 1, 1, 1};
    Color text{0, 0, 0, 1};
  };
  Look open, closed;

 protected:
  void onFirstFrame() override { showState(); }
  void onFrame() override { showState(); }

 private:
  bool ready();
  void showState();
  void clickSound();
};

}  // namespace ww
