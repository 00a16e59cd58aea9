#pragma once
// Hands the window's pointer events to the world one press or release per frame. The world reads
// a frame's events together, so a quick click (down and up between two frames) or a fast drag
// over several letters would otherwise reach the game as one frame's state; here a press waits
// for the next frame after a release and the other way round, and moves stay in order with them.
//
//   pacer.push(event);                         // as the window reports them
//   for (auto& e : pacer.takeFrame()) world.queuePointer(e);
#include <deque>
#include <vector>

#include "platform/Pointer.h"

namespace ww {

class PointerPacer {
 public:
  void push(const PointerEvent& event) { pending_.push_back(event); }
  // The events for this frame: everything up to and including the first press or release.
  std::vector<PointerEvent> takeFrame();
  bool empty() const { return pending_.empty(); }

 private:
  std::deque<PointerEvent> pending_;
};

}  // namespace ww
