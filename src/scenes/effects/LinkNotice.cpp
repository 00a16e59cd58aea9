#include "scenes/effects/LinkNotice.h"

#include "platform/GameObject.h"
#include "platform/Services.h"

namespace ww {

// Failures from before this scene were someone else's to tell.
void LinkNotice::onFirstFrame() { links().takeFailures(); }

void LinkNotice::onFrame() {
  GameObject* panel = object().findChild("LinkNoticePanel");
  if (!panel) return;
  if (links().takeFailures() > 0) {
    panel->setActive(true);
    shownFor_ = 0;
    return;
  }
  if (!panel->activeSelf()) return;
  shownFor_ += frameTime();
  if (shownFor_ >= kSeconds) panel->setActive(false);
}

}  // namespace ww
