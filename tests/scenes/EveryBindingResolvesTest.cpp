// Every button of every scene is bound to an operation its behaviour has: the hidden panels, the
// buttons a scene makes once it plays (the meaning card's taps), on a fresh store and on one far
// into the game, where other panels fill.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

struct Binding {
  std::string button;
  std::string operation;
  bool resolves;
};

std::vector<Binding> bindingsOf(World& world) {
  std::vector<Binding> out;
  world.forEachObject([&out](GameObject& object) {
    for (Button* button : object.getAll<Button>())
      if (button->target()) out.push_back({object.name(), button->operation(), button->resolves()});
  });
  return out;
}

TEST(EveryBindingResolves, InEveryScene) {
  struct Store {
    const char* what;
    std::map<std::string, int> values;
  } stores[] = {{"a fresh store", {}},
                {"a store far into the game", {{"OneTime", 1}, {"unlock", 251}, {"level", 171}, {"Coins", 500}}}};
  std::map<std::string, size_t> bound;
  for (const Store& store : stores) {
    GameHarness probe;
    for (const std::string& scene : probe.scenes.names()) {
      SCOPED_TRACE(scene + " on " + store.what);
      GameHarness game;
      for (const auto& [key, value] : store.values) game.store.setInt(key, value);
      game.start(scene);
      game.frames(30);
      const std::vector<Binding> bindings = bindingsOf(game.world());
      for (const Binding& b : bindings) EXPECT_TRUE(b.resolves) << b.button << " -> " << b.operation;
      bound[scene] = std::max(bound[scene], bindings.size());
    }
  }
  EXPECT_EQ(bound.size(), 3u) << "the three scenes of the game";
  for (const auto& [scene, count] : bound) EXPECT_GE(count, 5u) << scene << " has buttons bound";
}

TEST(EveryBindingResolves, OnceAWordIsFoundAndItsMeaningCanBeAskedFor) {
  GameHarness game;
  game.start("GamePlay");
  ASSERT_TRUE(game.drag("FOR"));
  game.frames(30);
  size_t taps = 0;
  for (const Binding& b : bindingsOf(game.world())) {
    EXPECT_TRUE(b.resolves) << b.button << " -> " << b.operation;
    taps += b.operation == "ShowMeaning";
  }
  EXPECT_GT(taps, 0u) << "the meaning card's taps are bound";
}

}  // namespace
}  // namespace ww::test
