/*
 * Turns queued events into one pointer per frame, then offers it to the overlays and after them to
 * the scene's buttons. The steps share pointer_ and run in the order readEvents, routeToOverlays,
 * routeToControls: an overlay that takes input clears the press and the release, so the button
 * step finds nothing to act on.
 */
#include "platform/PointerRouter.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/DrawOrder.h"
#include "platform/GameObject.h"
#include "platform/Overlay.h"

namespace ww {

void PointerRouter::removeOverlay(Overlay& overlay) { std::erase(overlays_, &overlay); }

bool PointerRouter::overlayShown() const {
  return std::any_of(overlays_.begin(), overlays_.end(), [](const Overlay* o) { return o->isShown() && o->takesInput(); });
}

void PointerRouter::readEvents() {
  pointer_.pressed = pointer_.released = false;
  for (const PointerEvent& e : events_) {
    pointer_.position = e.position;
    // Only a change of held counts, so a repeated Down or a stray Up moves the position and
    // nothing else. A Down and an Up in one frame set both pressed and released, which can still
    // make a click.
    if (e.kind == PointerEvent::Kind::Down && !pointer_.held) {
      pointer_.pressed = true;
      pointer_.held = true;
    } else if (e.kind == PointerEvent::Kind::Up && pointer_.held) {
      pointer_.released = true;
      pointer_.held = false;
    }
  }
  events_.clear();
}

void PointerRouter::routeToOverlays(const Viewport& viewport) {
  // Noted before handlePointer, which may hide the overlay: the later release then still counts as
  // the overlay's and is dropped below.
  if (pointer_.pressed) pressStartedOnOverlay_ = overlayShown();
  for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
    if (!(*it)->isShown() || !(*it)->takesInput()) continue;
    (*it)->handlePointer(pointer_, viewport);
    // The scene sees nothing of a pointer that an overlay took.
    pointer_.pressed = pointer_.released = false;
    pressedButton_ = nullptr;
    return;
  }
  if (pressStartedOnOverlay_ && pointer_.released) pointer_.released = false;
  if (!pointer_.held) pressStartedOnOverlay_ = false;
}

void PointerRouter::routeToControls(const DrawOrder& order) {
  if (pointer_.pressed) {
    GameObject* target = order.topmostUiTarget(pointer_.position);
    Button* button = target ? target->get<Button>() : nullptr;
    pressedButton_ = button && button->enabled() ? button : nullptr;
    if (pressedButton_) pressedButton_->pressedLook = true;
  }
  if (!pointer_.released) return;
  Button* button = pressedButton_.get();
  // Cleared before click(), so code run by the click finds no button held.
  pressedButton_ = nullptr;
  if (!button) return;
  button->pressedLook = false;
  GameObject* target = order.topmostUiTarget(pointer_.position);
  if (target == &button->object() && button->enabled() && !button->isRemoved() && button->object().activeInHierarchy())
    button->click();
}

GameObject* PointerRouter::hoveredArea(const DrawOrder& order) const {
  if (overlayShown()) return nullptr;
  if (order.topmostUiTarget(pointer_.position)) return nullptr;
  return order.topmostHoverArea(pointer_.position);
}

}  // namespace ww
