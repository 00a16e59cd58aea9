/*
 * Checks how the part of the screen to redraw is worked out from two lists of paint commands.
 * Small frames of labelled boxes are built, the shown frame is compared with the next, and the
 * resulting rectangles are tested two ways: they must cover what changed, and their area must stay
 * under a limit. Both are needed, since redrawing the whole screen would pass the first and
 * redrawing nothing would pass the second. The merging of rectangles is also tested by itself.
 */
#ifdef WORDWHEEL_HAVE_SDL
#include <gtest/gtest.h>

#include <string>

#include "backends/sdl/FrameDamage.h"

namespace ww::test {
namespace {

// A frame of labelled boxes: box i is a text command in a 10 x 10 rectangle at (20 i, 0), whose
// pixels are that rectangle.
struct Frame {
  // The two lists run in parallel: bounds[i] belongs to commands[i], so a box has to be added to
  // both.
  std::vector<PaintCommand> commands;
  std::vector<PixelRect> bounds;

  // Returns the frame itself so that calls chain, and the order of the calls is the drawing order.
  Frame& box(const std::string& label, float x, float y = 0) {
    PaintCommand& c = commands.emplace_back();
    c.kind = PaintCommand::Kind::Text;
    c.text = label;
    c.rect = {x, y, 10, 10};
    bounds.push_back(c.rect);
    return *this;
  }
};

// The bounds of the next frame are handed over through a callback, not as a list, so that `asked`
// can count how many commands had to be measured.
FrameDamage damageBetween(const Frame& shown, const Frame& next, int* asked = nullptr) {
  return FrameDamage::between(shown.commands, shown.bounds, next.commands, [&](size_t i) {
    if (asked) ++*asked;
    return next.bounds[i];
  });
}

// One rectangle must hold all of r; two that cover it only between them do not count.
bool covers(const std::vector<PixelRect>& rects, const PixelRect& r) {
  for (const PixelRect& c : rects)
    if (c.x <= r.x && c.y <= r.y && c.x + c.w >= r.x + r.w && c.y + c.h >= r.y + r.h) return true;
  return false;
}

// Overlapping parts are counted twice, so the sum is at least the area really covered and an upper
// limit on it is strict.
float areaOf(const std::vector<PixelRect>& rects) {
  float area = 0;
  for (const PixelRect& r : rects) area += r.w * r.h;
  return area;
}

TEST(FrameDamageTest, TheSameFrameChangesNothingAndMeasuresNothingAgain) {
  Frame a;
  a.box("A", 0).box("B", 20).box("C", 40);
  int asked = 0;
  const FrameDamage damage = damageBetween(a, a, &asked);
  EXPECT_TRUE(damage.rects.empty());
  EXPECT_EQ(asked, 0) << "the bounds of a command already on screen are kept";
  ASSERT_EQ(damage.nextBounds.size(), 3u);
  // With no measuring done, this 40 can only have been carried over from the bounds of the shown
  // frame.
  EXPECT_EQ(damage.nextBounds[2].x, 40);
}

TEST(FrameDamageTest, EachKindOfChangeDamagesOnlyWhereItDraws) {
  struct Case {
    const char* what;
    Frame shown, next;
    std::vector<PixelRect> damaged;  // each must be covered
    float mostArea;                  // and no more than this redrawn
  };
  const Frame abcd = Frame().box("A", 0).box("B", 20).box("C", 40).box("D", 60);
  // The area limits follow from the 10 x 10 boxes: a moved box may cost its old and new places,
  // 200, while one put in or taken out may cost 100. In the swap, B spans x 20 to 30 and E spans
  // 25 to 35, so the strip from 25 to 30 must be redrawn.
  const Case cases[] = {
      {"a command that changed: where it was and where it is",
       abcd,
       Frame().box("A", 0).box("B", 20, 100).box("C", 40).box("D", 60),
       {{20, 0, 10, 10}, {20, 100, 10, 10}},
       200},
      {"a command put in shifts nothing after it",
       abcd,
       Frame().box("A", 0).box("new", 200).box("B", 20).box("C", 40).box("D", 60),
       {{200, 0, 10, 10}},
       100},
      {"a command taken out", abcd, Frame().box("A", 0).box("C", 40).box("D", 60), {{20, 0, 10, 10}}, 100},
      {"the last command gone", abcd, Frame().box("A", 0).box("B", 20).box("C", 40), {{60, 0, 10, 10}}, 100},
      {"two overlapping commands drawn the other way round: where they overlap",
       Frame().box("A", 0).box("B", 20).box("E", 25).box("D", 60),
       Frame().box("A", 0).box("E", 25).box("B", 20).box("D", 60),
       {{25, 0, 5, 10}},
       200},
  };
  for (const Case& c : cases) {
    const FrameDamage damage = damageBetween(c.shown, c.next);
    for (const PixelRect& r : c.damaged) EXPECT_TRUE(covers(damage.rects, r)) << c.what << " at " << r.x << "," << r.y;
    EXPECT_LE(areaOf(damage.rects), c.mostArea) << c.what;
    EXPECT_EQ(damage.nextBounds.size(), c.next.commands.size()) << c.what;
  }
}

TEST(FrameDamageTest, MergedRectanglesAreFewDisjointAndCoverEveryChange) {
  std::vector<PixelRect> changes;
  for (int i = 0; i < 20; ++i)
    changes.push_back({static_cast<float>(37 * i % 300), static_cast<float>(53 * i % 400), 12, 9});
  changes.push_back({5, 5, 50, 50});
  changes.push_back({30, 30, 50, 50});  // overlaps the one before
  const std::vector<PixelRect> merged = FrameDamage::merged(changes);
  EXPECT_LE(merged.size(), FrameDamage::kMaxRects);
  for (const PixelRect& r : changes) EXPECT_TRUE(covers(merged, r)) << r.x << "," << r.y;
  for (size_t a = 0; a < merged.size(); ++a)
    for (size_t b = a + 1; b < merged.size(); ++b) EXPECT_FALSE(overlaps(merged[a], merged[b])) << a << " and " << b;
}

TEST(FrameDamageTest, AWholeNewSceneIsOneRectangleRoundIt) {
  Frame shown, next;
  // The last box starts at 39 * 11 = 429 and ends at 439. The old row spans y 0 to 10 and the new
  // one 50 to 60, which gives the 439 x 60 rectangle expected below.
  for (int i = 0; i < 40; ++i) shown.box("old" + std::to_string(i), static_cast<float>(i * 11));
  for (int i = 0; i < 40; ++i) next.box("new" + std::to_string(i), static_cast<float>(i * 11), 50);
  const FrameDamage damage = damageBetween(shown, next);
  ASSERT_EQ(damage.rects.size(), 1u);
  EXPECT_TRUE(covers(damage.rects, {0, 0, 439, 60}));
}

}  // namespace
}  // namespace ww::test
#endif
