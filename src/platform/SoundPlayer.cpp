/*
 * Looping players only set a flag here; others send an unmuted, named clip straight to audio.
 */
#include "platform/SoundPlayer.h"

#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/World.h"

namespace ww {

void SoundPlayer::play() {
  if (loop) {
    playing = true;
    return;
  }
  if (!mute && !clip.name.empty()) world().context().audio.playEffect(clip.name);
}

}  // namespace ww
