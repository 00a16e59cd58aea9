/*
 * Steps a test world a known number of frames and checks when calls scheduled on a behaviour run.
 * The fixture's Spy reports into a shared journal, and pings() counts the entries it leaves there.
 * The tests step up to or past a due time and look at the count on both sides of it. Two tests
 * define small behaviours of their own, which record order or number of runs directly.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace ww::test {
namespace {

using Journal = std::vector<std::string>;

class DelayedCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    spy = &t.world().create("o").add<Spy>(journal, "s");
    t.frames(1);
    journal.clear();
  }
  int pings() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "s:ping")); }

  Journal journal;  // outlives the world, whose teardown still reports
  TestWorld t;
  Spy* spy = nullptr;
};

TEST_F(DelayedCalls, FireWhenGameTimeReachesTheDelayAndNotBefore) {
  spy->callLater(&Spy::ping, 1.5);
  t.frames(89);  // 1.4833 s
  EXPECT_EQ(pings(), 0);
  t.frames(1);  // 1.5 s
  EXPECT_EQ(pings(), 1);
  t.frames(200);
  EXPECT_EQ(pings(), 1) << "a delayed call runs once";
}

TEST_F(DelayedCalls, TimeScaleZeroHoldsThemAndScaleOneReleasesThem) {
  spy->callLater(&Spy::ping, 0.5);
  t.world().setTimeScale(0);
  t.frames(600);
  EXPECT_EQ(pings(), 0);
  EXPECT_DOUBLE_EQ(t.world().frameTime(), 0.0);
  t.world().setTimeScale(1);
  // Thirty frames of a sixtieth of a second make 0.5 s, the whole delay, so the 600 held frames
  // contributed nothing.
  t.frames(30);
  EXPECT_EQ(pings(), 1);
}

TEST_F(DelayedCalls, AStalledFrameCountsForAThirdOfASecondAtMost) {
  spy->callLater(&Spy::ping, 1.0);
  t.frames(1, 30.0);
  EXPECT_EQ(pings(), 0);
  EXPECT_NEAR(t.world().frameTime(), 1.0 / 3.0, 1e-12);
  // Three stalled frames at a third of a second add up to the 1.0 s delay.
  t.frames(2, 30.0);
  EXPECT_EQ(pings(), 1);
}

TEST_F(DelayedCalls, AreDroppedWithTheirBehaviour) {
  spy->callLater(&Spy::ping, 0.1);
  t.world().find("o")->remove(*spy);
  t.frames(30);
  EXPECT_EQ(pings(), 0);
}

TEST_F(DelayedCalls, SeveralMayBePendingAndRunInDueOrder) {
  struct Order : Behaviour {
    std::string got;
    void a() { got += "a"; }
    void b() { got += "b"; }
  };
  Order& order = t.world().create("order").add<Order>();
  order.callLater(&Order::b, 0.2);
  order.callLater(&Order::a, 0.1);
  // This call and a() are both due at 0.1 s and run in the order they were scheduled; the reverse
  // would give "bab".
  order.callLater(&Order::b, 0.1);
  t.frames(30);
  EXPECT_EQ(order.got, "abb");
}

TEST_F(DelayedCalls, ACallScheduledWhileTimersRunWaitsForTheNextFrame) {
  struct Chain : Behaviour {
    int runs = 0;
    void again() {
      ++runs;
      // A zero delay asked for inside a running call must not run in the same pass, or this chain
      // would never let the frame end.
      callLater(&Chain::again, 0);
    }
  };
  Chain& chain = t.world().create("chain").add<Chain>();
  chain.callLater(&Chain::again, 0);
  t.frames(1);
  EXPECT_EQ(chain.runs, 1);
  t.frames(3);
  EXPECT_EQ(chain.runs, 4);
}

TEST_F(DelayedCalls, RepeatingCallsRunFirstAfterTheirDelayThenEveryInterval) {
  spy->callRepeating(&Spy::ping, 0, 3);
  t.frames(1);
  EXPECT_EQ(pings(), 1);
  t.frames(179);  // 3 s after the first
  EXPECT_EQ(pings(), 2);
  // In all 720 frames, or 12 s, have passed since scheduling: runs fell due at 0, 3, 6, 9 and 12
  // s, which makes five.
  t.frames(540);  // 12 s after the first
  EXPECT_EQ(pings(), 5);
}

}  // namespace
}  // namespace ww::test
