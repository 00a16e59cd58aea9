// Anything a player can do, at random, across the three scenes: the game never crashes (the
// sanitizer build runs this too) and after every event the saved state holds its invariants.
#include <gtest/gtest.h>
#include <re2/re2.h>

#include <deque>
#include <iostream>
#include <map>

#include "platform/LineSegment.h"
#include "play/LevelHandler.h"
#include "robustness/Monkey.h"
#include "robustness/RunSize.h"
#include "state/PrefKeys.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

constexpr int kShards = 4;
constexpr size_t kRecentEvents = 12;

// The trail's segments "Line0".."Line5" alive now, by name.
std::map<std::string, int> lineSegments(World& world) {
  static const RE2 kLineName("Line[0-9]+");
  std::map<std::string, int> lines;
  world.forEachObject([&lines](GameObject& o) {
    if (!o.isDestroying() && o.get<LineSegment>() && RE2::FullMatch(o.name(), kLineName)) ++lines[o.name()];
  });
  return lines;
}

std::string storedText(const MemoryStore& store, const keys::AnyKey& key) {
  const PrefValue* value = store.find(keys::nameOf(key));
  return value ? MemoryStore::textOf(*value) : "nothing";
}

// Where each shard starts: a fresh store, late levels with everything open (the six-row layout),
// coins near the top, and a player in the middle of the packs.
void prepare(int shard, GameHarness& game) {
  switch (shard) {
    case 1:
      game.store.setInt("OneTime", 1);
      game.store.setInt("unlock", 251);
      game.store.setInt("level", 230);
      game.store.setInt("Coins", 500);
      break;
    case 2:
      game.store.setInt("OneTime", 1);
      game.store.setInt("unlock", 30);
      game.store.setInt("level", 24);
      game.store.setInt("Coins", 2147483000);
      break;
    case 3:
      game.store.setInt("OneTime", 1);
      game.store.setInt("unlock", 120);
      game.store.setInt("level", 100);
      game.store.setInt("thePrefs", 2);
      break;
    default:
      break;
  }
}

class MonkeyPlay : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyPlay, NothingCrashesAndTheSavedStateHoldsAfterEveryEvent) {
  const long events = runSize("WORDWHEEL_MONKEY_EVENTS", 20000) / kShards;
  const uint64_t seed = runSeed("WORDWHEEL_MONKEY_SEED", 1000) + static_cast<uint64_t>(GetParam());
  GameHarness game;
  prepare(GetParam(), game);
  game.start();
  Monkey monkey(game, seed);
  std::deque<std::string> recent;
  int unlock = game.store.getInt("unlock");
  std::map<std::string, long> sceneEvents;
  for (long n = 0; n < events; ++n) {
    recent.push_back(monkey.step());
    if (recent.size() > kRecentEvents) recent.pop_front();
    sceneEvents[game.world().sceneName()]++;

    const auto where = [&] {
      std::string text = "WORDWHEEL_MONKEY_SEED=" + std::to_string(seed - static_cast<uint64_t>(GetParam())) +
                         " shard " + std::to_string(GetParam()) + ", event " + std::to_string(n) + " in " +
                         game.world().sceneName() + "; the last events:";
      for (const std::string& event : recent) text += "\n  " + event;
      return text;
    };
    // Every key holds what the game writes (coins never below 0, a level of the catalogue, ...).
    for (const keys::AnyKey& key : keys::kAllKeys)
      ASSERT_TRUE(keys::storeAllows(game.store, key)) << keys::nameOf(key) << " holds " << storedText(game.store, key)
                                                      << "\n" << where();
    ASSERT_GE(game.store.getInt("unlock"), unlock) << where();
    unlock = game.store.getInt("unlock");
    const std::map<std::string, int> lines = lineSegments(game.world());
    int total = 0;
    for (const auto& [name, count] : lines) {
      ASSERT_EQ(count, 1) << "two segments named " << name << "\n" << where();
      total += count;
    }
    const int letters = game.world().sceneName() == "GamePlay" ? LevelHandler::inputtextbox : 0;
    ASSERT_LE(total, letters) << where();
  }
  std::cout << "[ figures  ] monkey shard " << GetParam() << ": " << events << " events (";
  for (const auto& [scene, count] : sceneEvents) std::cout << scene << " " << count << " ";
  std::cout << "), unlock reached " << unlock << ", coins " << game.store.getInt("Coins") << "\n";
}

INSTANTIATE_TEST_SUITE_P(Shards, MonkeyPlay, ::testing::Range(0, kShards));

}  // namespace
}  // namespace ww::test
