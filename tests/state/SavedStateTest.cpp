#include <gtest/gtest.h>

#include <climits>
#include <set>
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
  EXPECT_EQ(state.level(), 0);
  EXPECT_TRUE(state.soundOn());
  EXPECT_FALSE(state.musicMuted());
  EXPECT_EQ(prefs.getFloat(keys::kTextBackground), 0.0f);
  EXPECT_EQ(prefs.getString(keys::kLastRewardTime), "");
}

TEST(SavedState, CoinArithmeticSaturatesAtTheIntLimits) {
  struct Case {
    int start, add, expected;
  } cases[] = {{60, 200, 260}, {INT_MAX - 5, 200, INT_MAX}, {INT_MIN + 5, -30, INT_MIN}, {INT_MAX, INT_MAX, INT_MAX}};
  for (const Case& c : cases) {
    MemoryStore prefs;
    prefs.setInt(keys::kCoins, c.start);
    SavedState state(prefs);
    EXPECT_EQ(state.addCoins(c.add), c.expected) << c.start << " + " << c.add;
    EXPECT_EQ(prefs.getInt(keys::kCoins), c.expected);
  }
}

TEST(SavedState, SoundIsOnOnlyAtZeroAndMusicIsMutedOnlyAtOne) {
  MemoryStore prefs;
  SavedState state(prefs);
  for (int value : {1, 2, -1}) {
    prefs.setInt(keys::kSound, value);
    prefs.setInt(keys::kMusic, value);
    EXPECT_FALSE(state.soundOn()) << value;
    EXPECT_EQ(state.musicMuted(), value == 1) << value;
  }
}

TEST(PrefKeys, EveryKeyIsListedOnceWithItsType) {
  std::set<std::string> names;
  for (const auto& key : keys::kAllKeys) EXPECT_TRUE(names.insert(key.name).second) << key.name;
  EXPECT_EQ(names.size(), keys::kAllKeys.size());
  EXPECT_TRUE(names.count("textbgsdf"));
  EXPECT_TRUE(names.count("TimedRewardsTime"));
}

}  // namespace
}  // namespace ww
