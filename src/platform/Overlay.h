#pragma once
// A platform overlay (the advert card, a notice): drawn above the scene, and while it is shown it
// takes all pointer input before the scene sees any, unless it only tells (takesInput false).
#include <optional>

#include "platform/Pointer.h"
#include "platform/ScreenDescription.h"

namespace ww {

class Painter;
class Viewport;

class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual bool isShown() const = 0;
  // False for an overlay that only tells the player something: the scene plays on under it.
  virtual bool takesInput() const { return true; }
  // Called each frame the overlay is shown, with the pointer of that frame.
  virtual void handlePointer(const Pointer& pointer, const Viewport& viewport) = 0;
  virtual void draw(Painter& painter, const Viewport& viewport) const = 0;
  // What it shows while shown, in words, with its controls (their areas in window pixels), for a
  // screen description; nothing by default.
  virtual std::optional<DescribedGroup> describe(const Viewport& viewport) const {
    (void)viewport;
    return std::nullopt;
  }
};

}  // namespace ww
