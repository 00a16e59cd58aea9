/*
 * Checks how objects and components are found in the tree, how prefabs are copied, when the tree's
 * change count moves, and how positions follow parents. The look-up tests come in two kinds: a few
 * fixed trees with known answers, and one tree put through a series of changes. In the latter,
 * expectLookupsAsWalked compares the world's answers with a plain walk made by walkedTo, so the
 * walk serves as the reference and no answers are written out by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/TreeWalk.h"
#include "support/TestWorld.h"

namespace ww::test {
namespace {

TEST(Finding, ByNameAndTagSkipInactiveObjectsAndTheirChildren) {
  TestWorld t;
  World& w = t.world();
  GameObject& hidden = w.create("Panel");
  hidden.setActive(false);
  // "Inner" is active itself; it is the inactive parent that must keep it from being found.
  w.create("Inner", &hidden).setTag("UIManger");
  GameObject& shown = w.create("Panel");
  // The first "Panel" in hierarchy order is hidden, so the search has to go on to the second.
  EXPECT_EQ(w.find("Panel"), &shown);
  EXPECT_EQ(w.find("Inner"), nullptr);
  EXPECT_EQ(w.findWithTag("UIManger"), nullptr);
  EXPECT_EQ(w.findAny("Inner")->name(), "Inner") << "findAny falls back to inactive objects";
  hidden.setActive(true);
  EXPECT_EQ(w.find("Panel"), &hidden) << "hierarchy order decides between active matches";
  EXPECT_EQ(w.findWithTag("UIManger")->name(), "Inner");
}

TEST(Finding, ChildrenByIndexAndNameAndComponentsInHierarchyOrder) {
  TestWorld t;
  World& w = t.world();
  GameObject& root = w.create("root");
  root.add<Button>();
  GameObject& a = w.create("a", &root);
  w.create("a1", &a).add<Label>("first");
  GameObject& b = w.create("b", &root);
  b.setActive(false);
  b.add<Label>("second");
  b.add<Button>();
  // Inactive children keep their index, and an index past the end gives null.
  EXPECT_EQ(root.child(1), &b);
  EXPECT_EQ(root.child(2), nullptr);
  EXPECT_EQ(root.findChild("b"), &b);
  EXPECT_EQ(root.findChild("a1"), nullptr) << "findChild looks at direct children only";
  EXPECT_EQ(root.findDescendant("a1")->name(), "a1");
  // "first" lies a level deeper than "second" yet must come before it: the search finishes the
  // subtree of "a" before it goes on to "b".
  auto labels = root.getInChildren<Label>();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->text, "first");
  EXPECT_EQ(labels[1]->text, "second") << "inactive ones included";
  // With false the button on the inactive "b" is left out, and the one on root itself remains.
  EXPECT_EQ(root.getInChildren<Button>(false).size(), 1u);
}

TEST(Finding, PrefabCopiesAreNamedAfterTheTemplateAndBuiltFresh) {
  TestWorld t;
  int builds = 0;
  // The builder fills in the root it is given. It holds builds by reference, so the prefab must
  // not be used after that counter is gone.
  Prefab panel{"2panel", [&](GameObject& root) {
                 ++builds;
                 root.world().create("box", &root);
               }};
  GameObject& copy = t.world().instantiate(panel);
  GameObject& other = t.world().instantiate(panel);
  EXPECT_EQ(copy.name(), "2panel(Clone)");
  EXPECT_NE(&copy, &other);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(copy.childCount(), 1u);
}

// What a look-up must answer: the first match of a walk over the tree in hierarchy order.
GameObject* walkedTo(const World& w, Walk which, const std::function<bool(const GameObject&)>& match) {
  GameObject* found = nullptr;
  walkTree(w.roots(), which, [&](GameObject& o) {
    if (match(o)) found = &o;
    // Returning false stops the walk at the first match; going on would let a later match
    // overwrite it.
    return found == nullptr;
  });
  return found;
}

void expectLookupsAsWalked(const World& w, const std::string& when) {
  // Every key is tried both as a name and as a tag. Some match nothing at a given step, "renamed"
  // before the renaming for one, and then both sides must give null.
  for (const std::string key : {"A", "B", "C", "renamed", "x", "y"}) {
    const auto named = [&](const GameObject& o) { return o.name() == key; };
    const auto tagged = [&](const GameObject& o) { return o.tag() == key; };
    EXPECT_EQ(w.find(key), walkedTo(w, Walk::Active, named)) << when << ": find " << key;
    EXPECT_EQ(w.findWithTag(key), walkedTo(w, Walk::Active, tagged)) << when << ": findWithTag " << key;
    GameObject* any = walkedTo(w, Walk::Active, named);
    // An active match wins even if an inactive one stands earlier in the tree. Failing that,
    // inactive objects count too, but not those already marked for destruction.
    EXPECT_EQ(w.findAny(key), any ? any : walkedTo(w, Walk::NotDestroying, named)) << when << ": findAny " << key;
  }
}

// Names and tags shared by several objects, changed in every way the tree changes: the index
// answers as a walk would, after each change.
TEST(Finding, LookUpsAnswerAsAWalkInHierarchyOrderThroughEveryChange) {
  TestWorld t;
  World& w = t.world();
  GameObject& top = w.create("A");
  GameObject& left = w.create("B", &top);
  GameObject& deep = w.create("A", &left);
  deep.setTag("x");
  GameObject& right = w.create("A", &top);
  right.setTag("x");
  GameObject& second = w.create("B");
  GameObject& third = w.create("C", &second);
  third.setTag("y");
  // The steps build on one another and must keep their order. "deep" starts under "left" and is
  // moved out before "left" is destroyed; otherwise it would go with it, and the later step that
  // destroys "deep" would use a dead reference.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"built", [] {}},
      {"the top hidden", [&] { top.setActive(false); }},
      {"a deep one moved under a later root", [&] { deep.setParent(&second); }},
      {"the top shown again", [&] { top.setActive(true); }},
      {"the moved one moved to the top level, last", [&] { deep.setParent(nullptr); }},
      {"renamed", [&] { right.setName("renamed"); }},
      {"retagged", [&] { right.setTag("y"); }},
      {"a tag taken off", [&] { third.setTag(""); }},
      {"a new one of a known name", [&] { w.create("B", &right); }},
      {"a subtree marked for destruction", [&] { w.destroy(left); }},
      {"the frame that destroys it", [&] { t.frames(1); }},
      {"a root destroyed", [&] { w.destroy(deep); t.frames(1); }},
      {"an inactive parent over a match", [&] { second.setActive(false); }},
  };
  for (const auto& [when, change] : changes) {
    change();
    expectLookupsAsWalked(w, when);
  }
}

TEST(Finding, TheChangeCountMovesWithTheTreeAndStandsStillOtherwise) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports
  TestWorld t;
  World& w = t.world();
  GameObject& a = w.create("a");
  GameObject& b = w.create("b");
  t.frames(1);
  // These run in order on one tree: the label must be added before it is removed, and the spy
  // before it is disabled. "b" is destroyed last because earlier steps still use it.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"an object made", [&] { w.create("c", &a); }},
      {"an object hidden", [&] { b.setActive(false); }},
      {"an object moved", [&] { b.setParent(&a); }},
      {"a component added", [&] { a.add<Label>("text"); }},
      {"a component removed", [&] { a.remove(*a.get<Label>()); }},
      {"a behaviour added", [&] { a.add<Spy>(journal, "spy"); }},
      {"a behaviour disabled", [&] { a.get<Spy>()->setEnabled(false); }},
      {"an object destroyed", [&] { w.destroy(b); }},
  };
  for (const auto& [what, change] : changes) {
    const unsigned long before = w.treeChanges();
    change();
    // Just a difference is asked for, so a change may move the count by more than one.
    EXPECT_NE(w.treeChanges(), before) << what;
  }
  // Destruction of "b" is completed by a frame, so one runs before the settled count is read;
  // otherwise that work would fall among the frames that must leave the count alone.
  t.frames(1);
  const unsigned long settled = w.treeChanges();
  a.setLocalPosition({5, 5, 0});
  a.setSize({10, 10});
  t.frames(3);
  EXPECT_EQ(w.treeChanges(), settled) << "moving and sizing change what is drawn, not the tree";
}

TEST(Transforms, WorldPositionFollowsParentsPositionScaleAndRotation) {
  TestWorld t;
  World& w = t.world();
  GameObject& parent = w.create("parent");
  parent.setLocalPosition({100, 50, 0});
  parent.setLocalScale({2, 2, 1});
  GameObject& child = w.create("child", &parent);
  child.setLocalPosition({10, 0, 0});
  // The parent's scale doubles the child's offset of 10 to 20, and its position adds (100, 50),
  // which gives (120, 50).
  EXPECT_EQ(child.position(), (Vec3{120, 50, 0}));
  parent.setLocalRotation({0, 0, 90});
  // The quarter turn takes the scaled offset (20, 0) to (0, 20), so the child lands at (100, 70).
  EXPECT_NEAR(child.position().x, 100, 1e-4);
  EXPECT_NEAR(child.position().y, 70, 1e-4);
  // This sets a world position, so the parent's turn, scale and offset have to be undone to find
  // the local one.
  child.setPosition({0, 0, 0});
  EXPECT_NEAR(child.position().x, 0, 1e-3);
  EXPECT_NEAR(child.position().y, 0, 1e-3);
  GameObject& other = w.create("other");
  child.setParent(&other);
  EXPECT_EQ(other.child(0), &child);
  EXPECT_EQ(parent.childCount(), 0u);
}

}  // namespace
}  // namespace ww::test
