/*
 * Checks how SavedState interprets what a preference store holds: the readings of an empty store,
 * coin sums at the int limits, and the values that switch sound and music. Values go into the
 * MemoryStore under literal key names, so renaming a key breaks these tests too.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/MemoryStore.h"
#include "state/PrefKeys.h"
#include "state/SavedState.h"

namespace ww {
namespace {

TEST(SavedState, AFreshStoreReadsAsTheDefaults) {
  MemoryStore prefs;
  SavedState state(prefs);
  EXPECT_EQ(state.coins(), 0);
  EXPECT_TRUE(state.soundOn());
  EXPECT_FALSE(state.musicMuted());
  EXPECT_EQ(keys::kTextBackground.read(prefs), 0.0f);
  EXPECT_EQ(keys::kLastRewardTime.read(prefs), "");
}

TEST(SavedState, CoinArithmeticSaturatesAtTheIntLimits) {
  struct Case {
    int start, add, expected;
  } cases[] = {{60, 200, 260}, {INT_MAX - 5, 200, INT_MAX}, {INT_MIN + 5, -30, INT_MIN}, {INT_MAX, INT_MAX, INT_MAX}};
  for (const Case& c : cases) {
    MemoryStore prefs;
    prefs.setInt("Coins", c.start);
    SavedState state(prefs);
    EXPECT_EQ(state.addCoins(c.add), c.expected) << c.start << " + " << c.add;
    // The clamped sum has to reach the store as well as the caller.
    EXPECT_EQ(prefs.getInt("Coins"), c.expected);
  }
}

TEST(SavedState, SoundIsOnOnlyAtZeroAndMusicIsMutedOnlyAtOne) {
  MemoryStore prefs;
  SavedState state(prefs);
  // 2 and -1 turn the sound off yet leave the music playing, so neither flag is a plain zero or
  // non-zero test.
  for (int value : {1, 2, -1}) {
    prefs.setInt("sound", value);
    prefs.setInt("music", value);
    EXPECT_FALSE(state.soundOn()) << value;
    EXPECT_EQ(state.musicMuted(), value == 1) << value;
  }
}

}  // namespace
}  // namespace ww
