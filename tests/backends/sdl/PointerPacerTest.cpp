/*
 * Queues pointer events and takes them out a frame at a time. In both tests a frame ends with the
 * press or release that it contains, and whatever follows waits for the next call, so a press and
 * its release are seen in separate frames.
 */
#ifdef WORDWHEEL_HAVE_SDL
#include "backends/sdl/PointerPacer.h"

#include <gtest/gtest.h>

namespace ww::test {
namespace {

using Kind = PointerEvent::Kind;

TEST(PointerPacerTest, AQuickClickReachesTheGameAsAPressFrameThenAReleaseFrame) {
  PointerPacer pacer;
  pacer.push({Kind::Move, {10, 10}});
  pacer.push({Kind::Down, {10, 10}});
  pacer.push({Kind::Up, {10, 10}});
  const auto first = pacer.takeFrame();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1].kind, Kind::Down);
  const auto second = pacer.takeFrame();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].kind, Kind::Up);
  EXPECT_TRUE(pacer.takeFrame().empty());
}

TEST(PointerPacerTest, MovesBeforeAReleaseStayInTheSameFrameInOrder) {
  PointerPacer pacer;
  pacer.push({Kind::Down, {0, 0}});
  pacer.push({Kind::Move, {5, 0}});
  pacer.push({Kind::Move, {9, 0}});
  pacer.push({Kind::Up, {9, 0}});
  pacer.push({Kind::Move, {20, 0}});
  // The five events come out as 1, 3 and 1: the press, the two moves with the release, and the
  // move after it.
  EXPECT_EQ(pacer.takeFrame().size(), 1u);
  const auto drag = pacer.takeFrame();
  ASSERT_EQ(drag.size(), 3u);
  EXPECT_EQ(drag[1].position.x, 9);
  EXPECT_EQ(drag[2].kind, Kind::Up);
  EXPECT_EQ(pacer.takeFrame().size(), 1u);
  EXPECT_TRUE(pacer.empty());
}

}  // namespace
}  // namespace ww::test
#endif
