#pragma once
// What must be redrawn to turn the frame on screen into the next one: the pixels of every command
// that is gone from it and of every command that is new in it (a command that changed is both), as
// a few rectangles. The commands are matched in order, so a command put in or taken out shifts
// nothing after it, and a command drawn in another order counts as changed.
//
//   FrameDamage damage = FrameDamage::between(shown, shownBounds, next, boundsOf);
//   for (const PixelRect& r : damage.rects) ...   // redraw what lies in r
#include <functional>
#include <vector>

#include "backends/sdl/RecordedFrame.h"

namespace ww {

struct FrameDamage {
  static constexpr size_t kMaxRects = 6;
  static constexpr size_t kManyRects = 64;
  // How far ahead in the shown frame a command is looked for before it counts as new.
  static constexpr size_t kLookAhead = 48;

  std::vector<PixelRect> rects;       // disjoint enough to redraw one by one; empty: nothing changed
  std::vector<PixelRect> nextBounds;  // the pixels each command of the next frame may touch

  // shownBounds[i] holds the pixels shown[i] touched; boundsOf(i) gives those of next[i] (asked only
  // for the commands not matched in the shown frame).
  static FrameDamage between(const std::vector<PaintCommand>& shown, const std::vector<PixelRect>& shownBounds,
                             const std::vector<PaintCommand>& next, const std::function<PixelRect(size_t)>& boundsOf);
  // Rectangles merged where they touch, then pairwise at the least growth until at most kMaxRects.
  static std::vector<PixelRect> merged(std::vector<PixelRect> rects);
};

bool overlaps(const PixelRect& a, const PixelRect& b);
PixelRect unionOf(const PixelRect& a, const PixelRect& b);

}  // namespace ww
