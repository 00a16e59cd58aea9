/*
 * Cuts the event queue after the first event that is not a move: move, down, up takes two frames.
 */
#include "backends/sdl/PointerPacer.h"

namespace ww {

std::vector<PointerEvent> PointerPacer::takeFrame() {
  std::vector<PointerEvent> frame;
  while (!pending_.empty()) {
    const PointerEvent e = pending_.front();
    pending_.pop_front();
    frame.push_back(e);
    if (e.kind != PointerEvent::Kind::Move) break;
  }
  return frame;
}

}  // namespace ww
