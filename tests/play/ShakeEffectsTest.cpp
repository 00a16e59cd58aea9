// The small movers: the self-removing box shake, the word shake, the footprint and the spin.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Animation.h"
#include "play/AS_rotation.h"
#include "play/CameraShake.h"
#include "play/CameraShake1.h"
#include "play/stepsMove.h"
#include "support/TestWorld.h"

namespace ww::test {
namespace {

// Google Test builds a new fixture for each test, so every test starts with its own world and an
// empty scene.
class Effects : public ::testing::Test {
 protected:
  void SetUp() override {
    t.scenes.add("empty", [](World&) {});
    t.world().loadSceneNow("empty");
  }
  GameObject& object(Vec3 at = {10, 20, 0}) {
    GameObject& o = t.world().create("Box");
    o.setLocalPosition(at);
    return o;
  }
  static float distance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  }
  TestWorld t;
};

TEST_F(Effects, ABoxShakeJittersWithinFiveUnitsAndLeavesTheBoxAtRest) {
  GameObject& box = object();
  box.add<CameraShake1>();
  bool moved = false;
  // A default frame lasts 1/60 s, so 29 frames stop just short of the 30 that use up 0.5 s, and
  // the shake is still running at each sample.
  for (int i = 0; i < 29; ++i) {
    t.frames(1);
    EXPECT_LE(distance(box.localPosition(), {10, 20, 0}), 5.0f + 1e-4f);
    moved = moved || !(box.localPosition() == Vec3{10, 20, 0});
  }
  EXPECT_TRUE(moved);
  t.frames(3);  // 0.5 s of shaking used up: back at rest
  EXPECT_EQ(box.localPosition(), (Vec3{10, 20, 0}));
  EXPECT_NE(box.get<CameraShake1>(), nullptr);
  // 29 + 3 + 4 = 36 frames make 0.6 s, while the 32 frames before this gave 0.53 s: at rest but
  // not yet removed.
  t.frames(4);  // 0.6 s: the behaviour removes itself
  EXPECT_EQ(box.get<CameraShake1>(), nullptr);
  EXPECT_EQ(box.localPosition(), (Vec3{10, 20, 0}));
}

TEST_F(Effects, AtTimeScaleZeroTheBoxShakeKeepsJitteringAndStays) {
  GameObject& box = object();
  box.add<CameraShake1>();
  t.world().setTimeScale(0);
  // Two seconds of frames would be ample to remove the shake at normal speed. With scaled time
  // standing still its duration is not used up, yet it goes on moving the box.
  t.frames(120);
  ASSERT_NE(box.get<CameraShake1>(), nullptr);
  EXPECT_GT(box.get<CameraShake1>()->shakeDuration, 0.49f);
  const Vec3 before = box.localPosition();
  t.frames(1);
  EXPECT_FALSE(box.localPosition() == before);
  t.world().setTimeScale(1);
  t.frames(40);
  EXPECT_EQ(box.get<CameraShake1>(), nullptr);
}

TEST_F(Effects, ASecondShakeTakesTheJitteredPlaceAsItsRest) {
  GameObject& box = object();
  box.add<CameraShake1>();
  t.frames(5);
  box.add<CameraShake1>();
  // Read before the next frame, so this is the jittered place the second shake finds. It ends last
  // and puts the box back here, not at (10, 20, 0).
  const Vec3 secondRest = box.localPosition();
  t.frames(60);
  EXPECT_EQ(box.get<CameraShake1>(), nullptr);
  EXPECT_EQ(box.localPosition(), secondRest);
  EXPECT_LE(distance(box.localPosition(), {10, 20, 0}), 5.0f + 1e-4f);
}

TEST_F(Effects, TheWordShakeRunsWhileEnabledAndStaysWhereItStops) {
  GameObject& word = object();
  CameraShake& shake = word.add<CameraShake>();
  shake.shakeAmount = 12;
  shake.setEnabled(false);
  t.frames(3);
  EXPECT_EQ(word.localPosition(), (Vec3{10, 20, 0}));
  shake.setEnabled(true);
  t.frames(100);
  EXPECT_LE(distance(word.localPosition(), {10, 20, 0}), 12.0f + 1e-4f);
  // Disabling does not put the word back: the place is compared with where it stopped, not with
  // where it began.
  shake.setEnabled(false);
  const Vec3 stopped = word.localPosition();
  t.frames(3);
  EXPECT_EQ(word.localPosition(), stopped);
}

TEST_F(Effects, TheFootprintHopsEveryThreeSecondsRoundFourPoints) {
  std::vector<Handle<GameObject>> points;
  for (int i = 0; i < 4; ++i) points.emplace_back(&object({100.0f * static_cast<float>(i), -50, 0}));
  GameObject& foot = object({0, 0, 0});
  Animation& anim = foot.add<Animation>();
  foot.add<stepsMove>().stepPoints = points;
  t.frames(1);
  EXPECT_FLOAT_EQ(foot.position().x, 0);
  EXPECT_EQ(anim.clip(), "footstepsAnim");
  t.frames(180);
  EXPECT_FLOAT_EQ(foot.position().x, 100);
  // 1 + 180 + 540 = 721 frames. Hops fall at 0, 3, 6, 9 and 12 s, so the fifth wraps from x = 300
  // to the first point, and each hop plays the clip once.
  t.frames(540);  // 12 s after the start
  EXPECT_FLOAT_EQ(foot.position().x, 0);
  EXPECT_EQ(anim.plays(), 5);
}

TEST_F(Effects, TheSpinTurnsBySpeedEveryFrame) {
  GameObject& star = object();
  star.add<AS_rotation>().Speed = {0, 0, 2};
  // Ten frames of 2 degrees give 20 although each lasts 1/30 s: Speed counts per frame, not per
  // second.
  t.frames(10, 1.0 / 30);
  EXPECT_FLOAT_EQ(star.localRotation().z, 20);
  // 20 + 175 * 2 = 370, which wraps to 10.
  t.frames(175);
  EXPECT_FLOAT_EQ(star.localRotation().z, 10) << "kept within a turn";
}

}  // namespace
}  // namespace ww::test
