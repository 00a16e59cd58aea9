#include "rewards/rewardsceui.h"

#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/SoundPlayer.h"
#include "state/PrefKeys.h"

namespace ww {

void rewardsceui::onFirstFrame() {
  if (keys::kMusic.read(prefs()) != 1) return;
  if (auto* music = object().get<SoundPlayer>()) music->mute = true;
}

}  // namespace ww
