/*
 * Copies a tile's fields into its labels and background, skipping a widget that is not there.
 */
#include "rewards/DailyRewardUI.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"

namespace ww {

void DailyRewardUI::Refresh() {
  if (Label* label = txtDay.get()) label->setText("Day " + std::to_string(day));
  if (Label* label = txtReward.get()) label->setText(std::to_string(reward));
  Image* background = imgBackground.get();
  if (!background) return;
  if (isAvailable) background->color = availableColor;
  // Comes after the available colour, so claimedColor wins on a tile that has both flags set.
  if (isClaimed) {
    if (GameObject* mark = background->object().child(3)) mark->setActive(true);
    background->color = claimedColor;
  }
}

}  // namespace ww
