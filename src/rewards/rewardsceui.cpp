/*
 * Runs on the first frame and leaves the player untouched unless the saved setting asks for
 * silence.
 */
#include "rewards/rewardsceui.h"

#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/SoundPlayer.h"
#include "state/SavedState.h"

namespace ww {

void rewardsceui::onFirstFrame() {
  if (!SavedState(prefs()).musicMuted()) return;
  if (auto* music = object().get<SoundPlayer>()) music->mute = true;
}

}  // namespace ww
