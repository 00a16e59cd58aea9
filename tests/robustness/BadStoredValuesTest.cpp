// Stored values the game never writes itself (a hand-edited or damaged save, an older or newer
// version): every scene loads on each of them, plays a while under random input, and nothing
// crashes; the values with a fallback fall back.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <map>
#include <ostream>
#include <random>

#include "platform/PrefStore.h"
#include "play/LevelHandler.h"
#include "robustness/Monkey.h"
#include "robustness/RunSize.h"
#include "scenes/SceneKit.h"
#include "state/PrefKeys.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

constexpr int kEventsPerScene = 40;

// One value to plant under one key. Only the value field that matches the type is used; the label
// names the case in test names and messages.
struct BadValue {
  std::string key;
  PrefType type;
  std::string label;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;

  void storeIn(PrefStore& store) const {
    if (type == PrefType::Int) store.setInt(key, intValue);
    if (type == PrefType::Float) store.setFloat(key, floatValue);
    if (type == PrefType::String) store.setString(key, stringValue);
  }
};

// gtest finds this by argument lookup and prints the label in place of the value, which may be a
// mebibyte long.
void PrintTo(const BadValue& bad, std::ostream* out) { *out << bad.key << " = " << bad.label; }

std::string garbage() {
  std::string bytes = "\xff\xfe\x00 2026-13-45T99:99:99.9999999+99:99 \xc3\x28 %s%n\n\t\"\\";
  bytes.push_back('\0');
  bytes += "\x80\xbf";
  return bytes;
}

// Every key of the table with every kind of value it should never hold, and the values just
// outside the range the game writes.
std::vector<BadValue> badValues() {
  std::vector<BadValue> values;
  // The cases follow the key table, so a key added there is covered here with no change to this
  // test.
  for (const keys::AnyKey& entry : keys::kAllKeys) {
    const std::string key = keys::nameOf(entry);
    const PrefType type = keys::typeOf(entry);
    switch (type) {
      case PrefType::Int: {
        const keys::IntKey& declared = *std::get<const keys::IntKey*>(entry);
        for (const auto& [label, v] : std::initializer_list<std::pair<const char*, int>>{
                 {"IntMin", INT_MIN}, {"MinusOne", -1}, {"Zero", 0}, {"Huge", 1'000'000'000}, {"IntMax", INT_MAX}})
          values.push_back({key, type, label, v, 0, ""});
        // The guard keeps the addition from overflowing, as it would for a key whose highest value
        // is INT_MAX. A key with highest 3 gets the extra case 4.
        if (declared.highest < 1'000'000'000) values.push_back({key, type, "JustAbove", declared.highest + 1, 0, ""});
        break;
      }
      case PrefType::Float: {
        const keys::FloatKey& declared = *std::get<const keys::FloatKey*>(entry);
        // The last two step just outside the declared range: a key from 0 to 1 gets -0.15 and
        // 1.15.
        for (const auto& [label, v] : std::initializer_list<std::pair<const char*, float>>{
                 {"NaN", NAN},
                 {"Infinity", INFINITY},
                 {"MinusInfinity", -INFINITY},
                 {"Largest", FLT_MAX},
                 {"JustBelow", declared.lowest - 0.15f},
                 {"JustAbove", declared.highest + 0.15f}})
          values.push_back({key, type, label, 0, v, ""});
        break;
      }
      case PrefType::String:
        values.push_back({key, type, "Garbage", 0, 0, garbage()});
        // 1 << 20 is 1,048,576 characters, all digits.
        values.push_back({key, type, "OneMebibyte", 0, 0, std::string(1 << 20, '7')});
        // Dates at the two ends of the four-digit years. Their offsets put the instants at
        // 09:59:59.9999999 UTC on the last day and 14:00 UTC on the first, so it is adding to the
        // one or subtracting from the other that runs off the calendar.
        values.push_back({key, type, "FarFuture", 0, 0, "9999-12-31T23:59:59.9999999+14:00"});
        values.push_back({key, type, "FarPast", 0, 0, "0001-01-01T00:00:00.0000000-14:00"});
        break;
    }
  }
  return values;
}

class BadStoredValue : public ::testing::TestWithParam<BadValue> {};

TEST_P(BadStoredValue, EverySceneLoadsAndPlaysWithIt) {
  const BadValue& bad = GetParam();
  // The seed comes from the case itself, so a case meets the same random input on each run with
  // the same standard library; seed++ below gives each scene its own sequence.
  uint64_t seed = std::hash<std::string>()(bad.key + bad.label);
  for (const std::string& scene : Monkey::scenes()) {
    SCOPED_TRACE(scene);
    // A new harness for each scene, so what play in one scene writes cannot replace the bad value
    // before the next scene reads it.
    GameHarness game;
    // Must come before the start, or the scene would load without having met the value.
    bad.storeIn(game.store);
    game.start(scene);
    EXPECT_EQ(game.world().sceneName(), scene);
    game.frames(30);
    Monkey monkey(game, seed++);
    for (int i = 0; i < kEventsPerScene; ++i) monkey.step();
    // The value is met again by a fresh start, as after a restart of the program.
    bad.storeIn(game.store);
    game.restart(scene);
    game.frames(5);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKey, BadStoredValue, ::testing::ValuesIn(badValues()),
                         [](const ::testing::TestParamInfo<BadValue>& info) {
                           std::string name;
                           // gtest takes only letters, digits and underscores in a test name, so
                           // other characters of the key are dropped. Two keys that differ only in
                           // those would get equal names, which gtest rejects.
                           for (const char c : info.param.key)
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name + "_" + info.param.label;
                         });

// Every key bad at once, each with a value drawn from its list: the values meet each other.
TEST(BadStoredValues, EveryKeyBadAtOnceInEveryScene) {
  const long mixes = runSize("WORDWHEEL_BAD_VALUE_MIXES", 20);
  const uint64_t seed = runSeed("WORDWHEEL_BAD_VALUE_SEED", 99);
  // One generator both picks the values and seeds the input. Adding or moving a draw changes every
  // mix after it, and an old seed then no longer replays the same failure.
  std::mt19937_64 random(seed);
  std::map<std::string, std::vector<BadValue>> byKey;
  // The map is walked in key order, which keeps the draws repeatable for a seed. A key enters it
  // only together with a value, so the remainder by the list's size below never divides by zero.
  for (const BadValue& bad : badValues()) byKey[bad.key].push_back(bad);
  for (long mix = 0; mix < mixes; ++mix) {
    // The seed goes into the message of a failure, so the same mixes can be run again.
    SCOPED_TRACE("mix " + std::to_string(mix) + " of WORDWHEEL_BAD_VALUE_SEED=" + std::to_string(seed));
    for (const std::string& scene : Monkey::scenes()) {
      SCOPED_TRACE(scene);
      GameHarness game;
      for (const auto& [key, choices] : byKey) choices[random() % choices.size()].storeIn(game.store);
      game.start(scene);
      ASSERT_EQ(game.world().sceneName(), scene);
      Monkey monkey(game, random());
      for (int i = 0; i < kEventsPerScene; ++i) monkey.step();
    }
  }
}

class BadTheme : public ::testing::TestWithParam<int> {};

TEST_P(BadTheme, TheMenusShowTheFirstTheme) {
  GameHarness game;
  game.store.setInt("thePrefs", GetParam());
  game.start();
  EXPECT_TRUE(game.active("Themes/Theme1"));
  // The menu's theme objects are numbered from 1, so the loop runs up to and including the palette
  // count; the log line below counts from 0.
  for (size_t i = 2; i <= themePalettes().size(); ++i)
    EXPECT_FALSE(game.active("Themes/Theme" + std::to_string(i))) << i;
  EXPECT_TRUE(game.log.contains("showing theme 0"));
}

// Each value must lie outside the palette indexes. With a fifth palette, 4 would be a real theme
// and this list and the one for the game screen would need a higher number.
INSTANTIATE_TEST_SUITE_P(OutOfRange, BadTheme, ::testing::Values(INT_MIN, -1, 4, 1000, INT_MAX));

class BadThemeInTheGame : public ::testing::TestWithParam<int> {};

TEST_P(BadThemeInTheGame, TheGameScreenShowsTheFirstTheme) {
  GameHarness game;
  game.store.setInt("thePrefs", GetParam());
  game.start("GamePlay");
  EXPECT_TRUE(game.active("Theme0"));
  EXPECT_TRUE(game.active("ThemeDecor0"));
  // The game screen numbers its themes from 0, unlike the menus, so the others run from 1 to one
  // below the palette count.
  for (size_t i = 1; i < themePalettes().size(); ++i) {
    EXPECT_FALSE(game.active("Theme" + std::to_string(i))) << i;
    EXPECT_FALSE(game.active("ThemeDecor" + std::to_string(i))) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, BadThemeInTheGame, ::testing::Values(INT_MIN, -1, 4, 1000, INT_MAX));

class BadLevel : public ::testing::TestWithParam<int> {};

TEST_P(BadLevel, GivesAnEmptyBoardThatStillPlays) {
  GameHarness game;
  game.store.setInt("level", GetParam());
  game.start("GamePlay");
  EXPECT_EQ(LevelHandler::inputtextbox, 0);
  EXPECT_EQ(game.object("lessthensix").childCount(), 0u);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(game.text("CTextBox" + std::to_string(i)), "") << i;
  // With no letters on the board there is nothing to drag over, so the drag must report failure.
  EXPECT_FALSE(game.drag("OR"));
  // A negative level wraps to a large unsigned seed, which is well defined; each level gets its
  // own input.
  Monkey monkey(game, static_cast<uint64_t>(GetParam()));
  for (int i = 0; i < 200; ++i) monkey.step();
}

// 250 must stay just past the last level; if levels are added, it has to move up with them.
INSTANTIATE_TEST_SUITE_P(OutOfRange, BadLevel, ::testing::Values(INT_MIN, -1, 250, 251, 1000, INT_MAX));

// Coins held at the 32-bit limits: a payment at the top stays at the top, a hint at the bottom is
// refused and takes nothing.
TEST(CoinsAtTheLimits, ADailyRewardAtTheTopSaturates) {
  GameHarness game;
  // Only 5 below the limit, so a reward above 5 would overflow a plain addition.
  game.store.setInt("Coins", INT_MAX - 5);
  game.start("DailyRewardsExampleCanvas");
  game.frames(5);
  game.tap("BtnClaim");
  game.frames(5);
  EXPECT_EQ(game.store.getInt("Coins"), INT_MAX);
}

TEST(CoinsAtTheLimits, AFreeCoinsAdvertAtTheTopSaturates) {
  GameHarness game;
  // The advert pays 200 coins, far more than the 1 that still fits.
  game.store.setInt("Coins", INT_MAX - 1);
  game.start("GamePlay");
  game.tap("ShopButton");
  game.tap("FreeCoinsButton");
  game.waitSeconds(1);
  EXPECT_EQ(game.store.getInt("Coins"), INT_MAX);
}

TEST(CoinsAtTheLimits, AHintAtTheBottomIsRefused) {
  GameHarness game;
  // Taking even one coin from INT_MIN would overflow, so the refusal has to come before any
  // subtraction.
  game.store.setInt("Coins", INT_MIN);
  game.start("GamePlay");
  game.tap("HintButton");
  game.frames(5);
  EXPECT_EQ(game.store.getInt("Coins"), INT_MIN);
  EXPECT_TRUE(game.active("Shop")) << "a refused hint opens the shop";
}

}  // namespace
}  // namespace ww::test
