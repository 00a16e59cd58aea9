/*
 * Checks the typed keys that stand between the game and its store. Small keys made up on the spot
 * show how reading, writing and erasing behave, the declared keys show which values are allowed,
 * and the ranges are compared with the level catalogue, the themes and the reward calendar. The
 * last test writes raw values into a store, past the keys, and asks the declarations to judge it.
 */
#include "state/SavedKey.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <string>

#include "levels/LevelCatalogue.h"
#include "platform/MemoryStore.h"
#include "rewards/DailyRewards.h"
#include "scenes/SceneKit.h"
#include "state/PrefKeys.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

TEST(SavedKey, AKeyNeverWrittenOrWrittenAsAnotherTypeReadsItsAbsentValue) {
  // The fields are the name, the absent value, the lowest and the highest. An absent value of 7
  // differs from the store's own 0, so the reads below show which of the two was used.
  constexpr keys::IntKey count{"count", 7, 0, 9};
  constexpr keys::FloatKey width{"width", 0.5f, 0, 1};
  MemoryStore store;
  EXPECT_EQ(count.read(store), 7);
  EXPECT_EQ(width.read(store), 0.5f);
  // Both values would fit if they were converted, "3" to 3 and 1 to 1.0. They are not: a value of
  // the wrong type counts as absent until a write replaces it.
  store.setString("count", "3");
  store.setInt("width", 1);
  EXPECT_EQ(count.read(store), 7) << "a text is no count";
  EXPECT_EQ(width.read(store), 0.5f) << "an int is no width";
  count.write(store, 3);
  width.write(store, 0.25f);
  EXPECT_EQ(count.read(store), 3);
  EXPECT_EQ(width.read(store), 0.25f);
  EXPECT_EQ(store.getInt("count"), 3) << "written under its name, as the int it is";
  count.erase(store);
  EXPECT_FALSE(store.hasKey("count"));
  EXPECT_EQ(count.read(store), 7);
}

// Both ends belong to the range, so 0.91 passes and 0.92 fails. NaN fails every ordered
// comparison, so the check must not take "neither below nor above" for "inside".
TEST(SavedKey, AllowsExactlyTheValuesOfItsRange) {
  struct Case {
    float value;
    bool allowed;
  } cases[] = {{0, true}, {0.45f, true}, {0.91f, true}, {-0.01f, false}, {0.92f, false},
               {NAN, false}, {INFINITY, false}, {-INFINITY, false}};
  for (const Case& c : cases) EXPECT_EQ(keys::kTextBackground.allows(c.value), c.allowed) << c.value;
  EXPECT_TRUE(keys::kLevel.allows(0));
  EXPECT_TRUE(keys::kLevel.allows(249));
  EXPECT_FALSE(keys::kLevel.allows(250));
  EXPECT_FALSE(keys::kLevel.allows(-1));
  EXPECT_TRUE(keys::kCoins.allows(INT_MAX));
  EXPECT_FALSE(keys::kCoins.allows(INT_MIN));
}

// The time needs its date, seven decimals and a zone, either an offset or Z. Month 13 has the
// right shape and is still refused, so the value is parsed and not just matched against a pattern.
TEST(SavedKey, ATimeKeyAllowsNothingOrARoundTripTime) {
  struct Case {
    const char* text;
    bool allowed;
  } cases[] = {{"", true},
               {"2026-12-23T02:21:36.1234567+01:00", true},
               {"2026-12-23T02:21:36.1234567Z", true},
               {"2026-12-23", false},
               {"2026-13-23T02:21:36.1234567+01:00", false},
               {"yesterday", false}};
  for (const Case& c : cases) EXPECT_EQ(keys::kLastRewardTime.allows(c.text), c.allowed) << c.text;
}

TEST(PrefKeys, EveryKeyIsDeclaredOnceAndItsAbsentValueIsTheStoresOwn) {
  std::set<std::string> names;
  MemoryStore fresh;
  for (const keys::AnyKey& key : keys::kAllKeys) {
    const std::string name = keys::nameOf(key);
    EXPECT_TRUE(names.insert(name).second) << name << " is declared twice";
    // Saves written before the declarations read the same: a key never written is 0, 0.0 or "".
    std::visit(
        [&](const auto* k) {
          // The braces make the zero value of whatever type the key reads: 0, 0.0 or an empty
          // text. One lambda thus serves the int, float and text keys.
          EXPECT_EQ(k->read(fresh), decltype(k->read(fresh)){}) << name;
          EXPECT_TRUE(k->allows(k->read(fresh))) << name << "'s absent value is outside its range";
        },
        key);
  }
  EXPECT_EQ(names.size(), keys::kAllKeys.size());
}

// The ranges follow the game's own data: the levels, the themes, the days of the calendar.
TEST(PrefKeys, TheRangesFollowTheLevelsTheThemesAndTheCalendar) {
  // With 250 levels this is 249, so unlock may reach 251, the last loaded level 250 and the gift
  // count 254. Adding levels means moving these limits along.
  const int lastLevel = LevelCatalogue::size() - 1;
  EXPECT_EQ(keys::kLevel.highest, lastLevel);
  EXPECT_EQ(keys::kUnlock.highest, lastLevel + 2) << "the last level completed unlocks one past the end";
  EXPECT_EQ(keys::kLastLoadedLevel.highest, lastLevel + 1) << "1-based";
  EXPECT_EQ(keys::kGiftCount.highest, lastLevel + 5) << "the gift after the last gift level";
  EXPECT_EQ(keys::kThemePrefs.highest, static_cast<int>(themePalettes().size()) - 1);
  GameHarness game;
  game.start("DailyRewardsExampleCanvas");
  // The calendar instance exists because the scene was started above, and the number of days is
  // read from it.
  const DailyRewards* calendar = DailyRewards::existingInstance();
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(keys::kLastReward.highest, calendar->dayCount());
}

TEST(PrefKeys, AStoreIsAllowedWhatTheGameWritesAndNothingElse) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*store)(PrefStore&);
    bool allowed;
  } cases[] = {
      {"nothing", [](PrefStore&) {}, true},
      {"level 249", [](PrefStore& s) { s.setInt("level", 249); }, true},
      {"level 250", [](PrefStore& s) { s.setInt("level", 250); }, false},
      {"level as text", [](PrefStore& s) { s.setString("level", "3"); }, false},
      {"sound 2", [](PrefStore& s) { s.setInt("sound", 2); }, false},
      {"a plate of three letters", [](PrefStore& s) { s.setFloat("textbgsdf", 0.45f); }, true},
      {"a plate as an int", [](PrefStore& s) { s.setInt("textbgsdf", 0); }, false},
      {"a claim time", [](PrefStore& s) { s.setString("LastRewardTime", "2026-12-23T02:21:36.1234567+01:00"); }, true},
      {"a torn claim time", [](PrefStore& s) { s.setString("LastRewardTime", "2026-12-23T02:2"); }, false},
  };
  for (const Case& c : cases) {
    MemoryStore store;
    c.store(store);
    bool allowed = true;
    // The store is judged by every declared key, so one bad value is enough to refuse it, while
    // keys never written count as allowed. That is why the empty store passes.
    for (const keys::AnyKey& key : keys::kAllKeys) allowed = allowed && keys::storeAllows(store, key);
    EXPECT_EQ(allowed, c.allowed) << c.what;
  }
}

}  // namespace
}  // namespace ww::test
