// Every press on a locked level or group is answered: its lock shakes for a moment and settles back
// where it was, while the button stays disabled, no operation runs and no sound plays. An open
// button shakes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "scenes/effects/LockShake.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

// Presses locked and open buttons in the real level menus and follows the position of the button's
// lock frame by frame, then checks that a locked press had no other result. Each case gives the
// taps that reach a panel, the button to press and whether it should be locked. The shake's curve
// is also tested alone, as a function of time.
struct LockCase {
  const char* name;
  std::vector<const char*> taps;  // from the main menu to the panel with the button
  const char* button;
  bool locked;
};

class LockShakeTest : public ::testing::TestWithParam<LockCase> {};

TEST_P(LockShakeTest, APressOnALockedButtonShakesItsLockAndDoesNothingElse) {
  const LockCase& c = GetParam();
  GameHarness game;
  game.start();
  for (const char* tap : c.taps) game.tap(tap);
  game.frames(1);
  GameObject& button = game.object(c.button);
  ASSERT_EQ(!button.get<Button>()->enabled(), c.locked) << c.name;
  GameObject& lock = game.object(std::string(c.button) + "/Lock");
  const Vec3 rest = lock.localPosition();
  const std::string level = std::to_string(game.store.getInt("level"));
  // Drops the sounds of the taps that led here, so any sound found later comes from the press.
  game.audio.takeEffects();

  game.pointer().pointerTo(button);
  // The button is held down through the whole loop and released only afterwards, so the movement
  // measured answers the press, not the release.
  game.pointer().press();
  float widest = 0;
  // The offset is sampled before each frame advances. The 30 frames must outlast the shake, since
  // the lock is expected back at rest afterwards.
  for (int frame = 0; frame < 30; ++frame) {
    widest = std::max(widest, std::abs(lock.localPosition().x - rest.x));
    EXPECT_FLOAT_EQ(lock.localPosition().y, rest.y) << c.name << ": side to side only";
    game.frames(1);
  }
  game.pointer().release();
  game.frames(1);
  if (c.locked) {
    // Frames may fall on either side of the peak, so half the amplitude is enough to prove a
    // shake.
    EXPECT_GT(widest, LockShake::kAmplitude / 2) << c.name << ": the lock shook";
  } else {
    EXPECT_EQ(widest, 0) << c.name << ": an open button's hidden lock stays put";
  }
  EXPECT_FLOAT_EQ(lock.localPosition().x, rest.x) << c.name << ": back at rest";
  // An open group does react to its press, so the checks that nothing happened apply to locked
  // buttons only.
  if (!c.locked) return;
  EXPECT_FALSE(button.get<Button>()->enabled()) << c.name;
  // GoogleTest evaluates the streamed message only when the check fails, and then the list has a
  // first element, so front() is never called on an empty one.
  EXPECT_TRUE(game.audio.effects().empty()) << c.name << ": " << game.audio.effects().front();
  EXPECT_EQ(std::to_string(game.store.getInt("level")), level) << c.name << ": no level chosen";
  EXPECT_EQ(game.world().sceneName(), "levelSelection");
  EXPECT_TRUE(button.activeInHierarchy()) << c.name << ": the panel stays";
}

// The cases are numbered for their test names because GoogleTest does not accept the spaces in the
// descriptions.
INSTANTIATE_TEST_SUITE_P(
    FreshStore, LockShakeTest,
    ::testing::Values(LockCase{"a locked fish group", {"levelselection", "fish"}, "FishGroups/1", true},
                      LockCase{"a locked reptile group", {"levelselection", "raptile"}, "ReptileGroups/0", true},
                      LockCase{"a locked level", {"levelselection", "fish", "FishGroups/0"}, "LevelButtons5/2", true},
                      LockCase{"the open group", {"levelselection", "fish"}, "FishGroups/0", false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(LockShakeCurve, StartsAndEndsAtRestAndStaysWithinItsAmplitude) {
  EXPECT_EQ(LockShake::offsetAt(0), 0);
  EXPECT_EQ(LockShake::offsetAt(LockShake::kSeconds), 0);
  // A time before the start gives no offset, just as the exact end does.
  EXPECT_EQ(LockShake::offsetAt(-1), 0);
  float widest = 0;
  // Steps of 5 ms are finer than a frame, so the largest sample must come within 80% of the
  // amplitude, a stricter demand than the half asked of the played shake.
  for (double t = 0; t < LockShake::kSeconds; t += 0.005) {
    EXPECT_LE(std::abs(LockShake::offsetAt(t)), LockShake::kAmplitude) << t;
    widest = std::max(widest, std::abs(LockShake::offsetAt(t)));
  }
  EXPECT_GT(widest, LockShake::kAmplitude * 0.8f);
}

}  // namespace
}  // namespace ww::test
