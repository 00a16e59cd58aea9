#pragma once
// Where this frame's pointer goes: a shown platform overlay (the advert card, a notice) takes it
// first; then, in draw order from the top, the button or blocking panel under it; the world's hover
// areas get what neither took. It also remembers the button held down between press and release.
//
//   PointerRouter router;
//   router.queue({PointerEvent::Kind::Down, {270, 480}});
//   router.readEvents();                               // router.pointer().pressed is now true
//   router.routeToControls(world.drawOrder());
#include <memory>
#include <vector>

#include "platform/Handle.h"
#include "platform/Pointer.h"

namespace ww {

class Button;
class DrawOrder;
class GameObject;
class Overlay;
class Viewport;

class PointerRouter {
 public:
  // The pointer as every behaviour sees it this frame (after the overlays took their share).
  const Pointer& pointer() const { return pointer_; }
  void queue(PointerEvent event) { events_.push_back(event); }

  // Platform overlays, topmost last. The router does not own them.
  void addOverlay(Overlay& overlay) { overlays_.push_back(&overlay); }
  void removeOverlay(Overlay& overlay);
  const std::vector<Overlay*>& overlays() const { return overlays_; }
  // An overlay that takes input is shown (one that only tells does not count).
  bool overlayShown() const;

  // The frame's input, in this order:
  // 1. the queued events become this frame's pointer;
  void readEvents();
  // 2. the topmost shown overlay takes the pointer, and the scene sees no press or release of it;
  //    a release that ends a press begun over an overlay is not the scene's either;
  void routeToOverlays(const Viewport& viewport);
  // 3. a press on an enabled button holds it down; the release over the same button clicks it;
  void routeToControls(const DrawOrder& order);
  // 4. the hover area under the pointer, unless an overlay is shown or a control is on top.
  GameObject* hoveredArea(const DrawOrder& order) const;

  // A new scene forgets the button held down in the old one.
  void forgetPressedButton() { pressedButton_ = nullptr; }

 private:
  Pointer pointer_;
  std::vector<PointerEvent> events_;
  Handle<Button> pressedButton_;
  bool pressStartedOnOverlay_ = false;
  std::vector<Overlay*> overlays_;
};

}  // namespace ww
