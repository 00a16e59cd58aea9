/*
 * Pins the order and timing of a behaviour's callbacks through creation, frames, hiding, removal,
 * scene loads and teardown. Spy components append entries such as "a:create" to a shared journal;
 * a test moves the world on by whole frames and compares the journal with the expected sequence.
 * Create and enable come before the first frame callback, which runs once ahead of the repeated
 * ones. Destruction and requested scene loads wait for the end of the frame. Several tests clear
 * the journal after their setup, so the later entries stand alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/TestWorld.h"

namespace ww::test {
namespace {

using Journal = std::vector<std::string>;

// An entry that is absent gives journal.size(), which is beyond every real index. In the scene
// load test a missing "plain:destroy" therefore fails the less-than check.
size_t indexOf(const Journal& journal, const std::string& entry) {
  return static_cast<size_t>(std::find(journal.begin(), journal.end(), entry) - journal.begin());
}

class BehaviourLifecycle : public ::testing::Test {
 protected:
  Journal journal;  // outlives the world, whose teardown still reports
  // Members are destroyed in reverse order of declaration, so this one has to stay below the
  // journal that its spies write to.
  TestWorld t;
};

TEST_F(BehaviourLifecycle, EveryCreateOfASceneRunsBeforeAnyFirstFrame) {
  t.scenes.add("two", [&](World& w) {
    w.create("a").add<Spy>(journal, "a");
    w.create("b").add<Spy>(journal, "b");
    EXPECT_TRUE(journal.empty()) << "no callback while the scene is still being built";
  });
  t.world().loadSceneNow("two");
  EXPECT_EQ(journal, (Journal{"a:create", "a:enable", "b:create", "b:enable"}));
  t.frames(2);
  // Within the starting frame both first callbacks run before either frame callback, so a
  // behaviour can rely on the others having started by its first onFrame.
  EXPECT_EQ(journal, (Journal{"a:create", "a:enable", "b:create", "b:enable", "a:first", "b:first", "a:frame",
                              "b:frame", "a:frame", "b:frame"}));
}

TEST_F(BehaviourLifecycle, AnInactiveObjectIsCreatedWhenFirstShownAndStartsInThatFrame) {
  GameObject& o = t.world().create("late");
  // Hidden before the Spy is added, so the Spy has not yet been on a shown object and its create
  // is still owed. Showing the object then runs create and enable at once, before the next frame.
  o.setActive(false);
  o.add<Spy>(journal, "s");
  t.frames(2);
  EXPECT_TRUE(journal.empty());
  o.setActive(true);
  EXPECT_EQ(journal, (Journal{"s:create", "s:enable"}));
  t.frames(1);
  EXPECT_EQ(journal, (Journal{"s:create", "s:enable", "s:first", "s:frame"}));
}

TEST_F(BehaviourLifecycle, HidingAParentDisablesAndStopsFramesWithoutDestroying) {
  GameObject& parent = t.world().create("parent");
  t.world().create("child", &parent).add<Spy>(journal, "c");
  t.frames(1);
  journal.clear();
  parent.setActive(false);
  t.frames(3);
  EXPECT_EQ(journal, (Journal{"c:disable"}));
  parent.setActive(true);
  t.frames(1);
  EXPECT_EQ(journal, (Journal{"c:disable", "c:enable", "c:frame"})) << "first frame and create run only once";
}

TEST_F(BehaviourLifecycle, ABehaviourAddedDuringAFrameStartsInTheNextFrame) {
  struct Adder : Behaviour {
    Journal* journal;
    void onFrame() override {
      // The guard keeps a second frame from adding another Spy, whose create and enable would
      // spoil the expected journal.
      if (!object().get<Spy>()) object().add<Spy>(*journal, "added");
    }
  };
  GameObject& o = t.world().create("o");
  o.add<Adder>().journal = &journal;
  t.frames(1);
  EXPECT_EQ(journal, (Journal{"added:create", "added:enable"}));
  t.frames(1);
  EXPECT_EQ(journal, (Journal{"added:create", "added:enable", "added:first", "added:frame"}));
}

TEST_F(BehaviourLifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesGoEmpty) {
  GameObject& o = t.world().create("doomed");
  GameObject& child = t.world().create("child", &o);
  Spy& spy = child.add<Spy>(journal, "s");
  // The handles are taken while both objects exist. After the frame that carries out the destroy,
  // the references o and spy no longer refer to live objects, and only the handles may be asked.
  Handle<GameObject> handle = &o;
  Handle<Spy> spyHandle = &spy;
  t.frames(1);
  journal.clear();

  t.world().destroy(o);
  EXPECT_TRUE(handle) << "still there until the end of the frame";
  EXPECT_EQ(t.world().find("doomed"), nullptr) << "but no longer found";
  t.frames(1);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(spyHandle);
  EXPECT_EQ(journal, (Journal{"s:disable", "s:destroy"})) << "no frame callback after destroy was asked";
}

TEST_F(BehaviourLifecycle, RemovingABehaviourEndsItAtTheEndOfTheFrame) {
  GameObject& o = t.world().create("o");
  Spy& first = o.add<Spy>(journal, "old");
  t.frames(1);
  journal.clear();
  o.remove(first);
  // The removed Spy still exists at this point, so two are present until the frame ends. The new
  // one goes through its whole first frame before the old one reports disable and destroy, yet
  // get() must already find only the new one.
  Spy& second = o.add<Spy>(journal, "new");
  EXPECT_EQ(o.get<Spy>(), &second) << "a removed behaviour is no longer found";
  t.frames(1);
  EXPECT_EQ(journal, (Journal{"new:create", "new:enable", "new:first", "new:frame", "old:disable", "old:destroy"}));
  EXPECT_EQ(o.getAll<Spy>().size(), 1u);
}

TEST_F(BehaviourLifecycle, ASceneLoadKeepsSurvivorsAndDestroysTheRest) {
  t.scenes.add("first", [&](World& w) {
    w.create("keeper").add<Spy>(journal, "keeper");
    w.find("keeper");  // objects are reachable while the scene builds
    w.create("plain").add<Spy>(journal, "plain");
  });
  t.scenes.add("second", [&](World& w) { w.create("fresh").add<Spy>(journal, "fresh"); });
  t.world().loadSceneNow("first");
  // Survival is a mark on the object and has to be set before the next load. Without it "keeper"
  // would be destroyed along with "plain".
  t.world().findAny("keeper")->setSurvivesLoads(true);
  t.frames(1);
  journal.clear();

  // loadScene() only records the request, unlike loadSceneNow() above, so the old scene name is
  // still seen until the frame has run.
  t.world().loadScene("second");
  EXPECT_EQ(t.world().sceneName(), "first") << "loads wait for the end of the frame";
  t.frames(1);
  EXPECT_EQ(t.world().sceneName(), "second");
  EXPECT_NE(t.world().find("keeper"), nullptr);
  EXPECT_EQ(t.world().find("plain"), nullptr);
  EXPECT_NE(t.world().find("fresh"), nullptr);
  // The objects of the old scene must be gone before those of the new one are created, so the two
  // sets do not overlap.
  EXPECT_LT(indexOf(journal, "plain:destroy"), indexOf(journal, "fresh:create"));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "keeper:destroy"), 0);
}

TEST_F(BehaviourLifecycle, ClosingTheWorldDestroysEverything) {
  t.world().create("o").add<Spy>(journal, "s");
  t.frames(1);
  t.close();
  EXPECT_EQ(journal.back(), "s:destroy");
}

}  // namespace
}  // namespace ww::test
