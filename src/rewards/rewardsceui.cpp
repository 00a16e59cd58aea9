#include "rewards/rewardsceui.h"

#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/SoundPlayer.h"

namespace ww {

void rewardsceui::onFirstFrame() {
  if (prefs().getInt("music") != 1) return;
  if (auto* music = object().get<SoundPlayer>()) music->mute = true;
}

}  // namespace ww
