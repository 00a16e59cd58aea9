#include "rewards/HourlyBonus.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PrefStore.h"
#include "platform/Settings.h"
#include "platform/SoundPlayer.h"
#include "platform/World.h"
#include "rewards/TimedRewards.h"
#include "rewards/TimedRewardsInterface.h"
#include "state/SavedState.h"

namespace ww {

const Operations& HourlyBonus::operations() const {
  static const Operations table = Operations::of<HourlyBonus>().add("ClaimBonus", &HourlyBonus::ClaimBonus);
  return table;
}

std::string HourlyBonus::paidText(int coins) { return "You got " + std::to_string(coins) + " coins!"; }

// The wait is over once the timer has run out, which the timer itself marks in its next frame; this
// panel may run first in a frame, so it reads both.
bool HourlyBonus::ready() {
  const TimedRewards* shared = TimedRewards::instance(world());
  return shared && (shared->canClaim || shared->timer <= TimeSpan());
}

void HourlyBonus::showState() {
  const bool isOpen = ready();
  if (Button* button = claimButton.get()) {
    button->setEnabled(isOpen);
    const Look& look = isOpen ? open : closed;
    if (Image* fill = button->object().get<Image>()) fill->color = look.fill;
    for (Label* caption : button->object().getInChildren<Label>()) caption->color = look.text;
  }
  if (GameObject* mark = readyMark.get()) {
    mark->setActive(isOpen);
    // Alone in the middle when the countdown is empty; above it when it stopped at 00:00:00.
    const Label* countdown = timerText.get();
    const bool countdownEmpty = !countdown || countdown->text.empty();
    mark->setLocalPosition({0, countdownEmpty ? readyAloneY : readyAboveY, 0});
  }
  if (GameObject* caption = waitCaption.get()) caption->setActive(!isOpen);
  // A claim made some other way (a script calling the panel) paid nothing, so the popup says only
  // that it was claimed.
  const GameObject* shown = popup.get();
  if (Label* text = popupText.get(); text && shown && !shown->activeSelf()) text->setText(kPopupDefault);
}

void HourlyBonus::ClaimBonus() {
  TimedRewardsInterface* timedPanel = panel.get();
  if (!timedPanel || !ready()) return;
  clickSound();
  const int amount = settings().hourlyBonusCoins;
  const int balance = SavedState(prefs()).addCoins(amount);
  if (Label* balanceText = coinsText.get()) balanceText->setText(std::to_string(balance));
  timedPanel->OnClaimClick();
  if (Label* text = popupText.get()) text->setText(paidText(amount));
  showState();
}

void HourlyBonus::clickSound() {
  if (!SavedState(prefs()).soundOn()) return;
  if (SoundPlayer* player = object().get<SoundPlayer>()) player->play();
}

}  // namespace ww
