/*
 * Compares two frames' command lists and reduces the differences to a few rectangles. between
 * walks both lists in order, reusing stored bounds for matched commands and collecting the bounds
 * of vanished and new ones; merged then joins those that overlap and, above the limit, the pairs
 * that waste least area.
 */
#include "backends/sdl/FrameDamage.h"

#include <algorithm>

namespace ww {

bool overlaps(const PixelRect& a, const PixelRect& b) {
  // Strict comparisons: rectangles that only share an edge, such as x 0 to 10 and 10 to 20, do not
  // overlap.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

PixelRect unionOf(const PixelRect& a, const PixelRect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

namespace {
float area(const PixelRect& r) { return r.w * r.h; }
bool empty(const PixelRect& r) { return r.w <= 0 || r.h <= 0; }
}  // namespace

FrameDamage FrameDamage::between(const std::vector<PaintCommand>& shown, const std::vector<PixelRect>& shownBounds,
                                 const std::vector<PaintCommand>& next,
                                 const std::function<PixelRect(size_t)>& boundsOf) {
  FrameDamage damage;
  damage.nextBounds.resize(next.size());
  std::vector<PixelRect> changed;
  const auto gone = [&](size_t j) {
    if (j < shownBounds.size() && !empty(shownBounds[j])) changed.push_back(shownBounds[j]);
  };
  size_t j = 0;
  for (size_t i = 0; i < next.size(); ++i) {
    // Shown A B C against next A C: A matches, C is found one past j, so B counts as gone and j
    // moves beyond C.
    size_t found = j;
    const size_t end = std::min(shown.size(), j + kLookAhead);
    while (found < end && !(shown[found] == next[i])) ++found;
    if (found < end) {
      for (; j < found; ++j) gone(j);
      damage.nextBounds[i] = j < shownBounds.size() ? shownBounds[j] : boundsOf(i);
      ++j;
      continue;
    }
    // j stays put, so after an inserted command the next one can still match.
    damage.nextBounds[i] = boundsOf(i);
    if (!empty(damage.nextBounds[i])) changed.push_back(damage.nextBounds[i]);
  }
  for (; j < shown.size(); ++j) gone(j);
  damage.rects = merged(std::move(changed));
  return damage;
}

std::vector<PixelRect> FrameDamage::merged(std::vector<PixelRect> rects) {
  // So much changed (a scene built, a panel opened) that one rectangle round it all will do.
  if (rects.size() > kManyRects) {
    PixelRect all = rects.front();
    for (const PixelRect& r : rects) all = unionOf(all, r);
    return {all};
  }
  // Touching rectangles first: redrawing their union costs little more than each.
  for (bool again = true; again;) {
    // The scan restarts after each union, since the grown rectangle may reach ones already passed.
    // Each union removes one rectangle, so the loop ends.
    again = false;
    for (size_t a = 0; a < rects.size() && !again; ++a)
      for (size_t b = a + 1; b < rects.size(); ++b)
        if (overlaps(rects[a], rects[b])) {
          rects[a] = unionOf(rects[a], rects[b]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
          again = true;
          break;
        }
  }
  while (rects.size() > kMaxRects) {
    size_t bestA = 0, bestB = 1;
    float bestGrowth = 1e30f;
    for (size_t a = 0; a < rects.size(); ++a)
      for (size_t b = a + 1; b < rects.size(); ++b) {
        // Extra area redrawn: two 10 by 10 squares 10 apart in a row make 300, a growth of 100.
        const float growth = area(unionOf(rects[a], rects[b])) - area(rects[a]) - area(rects[b]);
        if (growth < bestGrowth) {
          bestGrowth = growth;
          bestA = a;
          bestB = b;
        }
      }
    rects[bestA] = unionOf(rects[bestA], rects[bestB]);
    // bestB is above bestA, so this erase leaves bestA's index valid.
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
    // A union may now overlap another: merge those too.
    for (bool again = true; again;) {
      again = false;
      for (size_t b = 0; b < rects.size(); ++b)
        if (b != bestA && overlaps(rects[bestA], rects[b])) {
          rects[bestA] = unionOf(rects[bestA], rects[b]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
          // Erasing below bestA shifts it down by one.
          if (b < bestA) --bestA;
          again = true;
          break;
        }
    }
  }
  return rects;
}

}  // namespace ww
