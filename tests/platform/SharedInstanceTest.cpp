/*
 * Checks how a shared behaviour is found or made, kept across scene loads and rid of duplicates,
 * and how sendMessage reaches behaviours by the name of an operation. Calendar is the shared
 * behaviour: onCreate fills its static slot, and instance() goes through that slot.
 */
#include <gtest/gtest.h>

#include "platform/Messages.h"
#include "platform/SharedInstance.h"
#include "support/TestWorld.h"

namespace ww::test {
namespace {

// A class with the shared-instance pattern: the first one created stays, a second one destroys
// its own object.
struct Calendar : Behaviour {
  // Static, so it outlasts any one world; after close() it reads as empty although no code in
  // Calendar clears it.
  static Handle<Calendar> slot;
  static Calendar* instance(World& world) { return sharedInstance(world, slot, "Calendar"); }
  void onCreate() override {
    object().setSurvivesLoads(true);
    if (!slot)
      slot = this;
    else if (slot.get() != this)
      world().destroy(object());
  }
};
Handle<Calendar> Calendar::slot;

TEST(SharedInstance, TakesTheSceneOneThenKeepsItAcrossLoadsWhileDuplicatesGo) {
  TestWorld t;
  t.scenes.add("rewards", [](World& w) { w.create("DailyRewards").add<Calendar>(); });
  t.scenes.add("menu", [](World& w) { w.create("Menu"); });
  t.world().loadSceneNow("rewards");
  Calendar* first = Calendar::instance(t.world());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->object().name(), "DailyRewards");

  t.world().loadSceneNow("menu");
  EXPECT_EQ(Calendar::instance(t.world()), first) << "it survives the load";
  t.world().loadSceneNow("rewards");
  // Runs a frame before the count, so that the duplicate's object is gone.
  t.frames(1);
  EXPECT_EQ(Calendar::instance(t.world()), first);
  int calendars = 0;
  t.world().forEachObject([&](GameObject& o) { calendars += o.get<Calendar>() ? 1 : 0; });
  EXPECT_EQ(calendars, 1) << "the scene's second calendar destroyed its own object";
  t.close();
  EXPECT_FALSE(Calendar::slot) << "a closed program leaves no instance behind";
}

TEST(SharedInstance, CreatesOneOnAnObjectOfItsOwnWhenNoneIsLoaded) {
  TestWorld t;
  // Emptied so that instance() finds no calendar and has to create one.
  Calendar::slot = nullptr;
  Calendar* made = Calendar::instance(t.world());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->object().name(), "Calendar");
  EXPECT_EQ(Calendar::instance(t.world()), made);
  t.close();
}

// The result counts the behaviours that answered: both spies know ping, which gives 2, while an
// operation neither handles and a null object give 0.
TEST(Messages, ReachEveryBehaviourWithTheOperationAndNothingElse) {
  TestWorld t;
  std::vector<std::string> journal;
  GameObject& ads = t.world().create("GameObjectAds");
  ads.add<Spy>(journal, "one");
  ads.add<Spy>(journal, "two");
  EXPECT_EQ(sendMessage(&ads, "ping"), 2);
  EXPECT_EQ(sendMessage(&ads, "ShowAdReward"), 0);
  EXPECT_EQ(sendMessage(nullptr, "ping"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "one:ping"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "two:ping"), 1);
  t.close();
}

}  // namespace
}  // namespace ww::test
