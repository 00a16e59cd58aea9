#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Label.h"
#include "support/TestWorld.h"

namespace ww::test {
namespace {

TEST(Finding, ByNameAndTagSkipInactiveObjectsAndTheirChildren) {
  TestWorld t;
  World& w = t.world();
  GameObject& hidden = w.create("Panel");
  hidden.setActive(false);
  w.create("Inner", &hidden).setTag("UIManger");
  GameObject& shown = w.create("Panel");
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
  EXPECT_EQ(root.child(1), &b);
  EXPECT_EQ(root.child(2), nullptr);
  EXPECT_EQ(root.findChild("b"), &b);
  EXPECT_EQ(root.findChild("a1"), nullptr) << "findChild looks at direct children only";
  EXPECT_EQ(root.findDescendant("a1")->name(), "a1");
  auto labels = root.getInChildren<Label>();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->text, "first");
  EXPECT_EQ(labels[1]->text, "second") << "inactive ones included";
  EXPECT_EQ(root.getInChildren<Button>(false).size(), 1u);
}

TEST(Finding, PrefabCopiesAreNamedAfterTheTemplateAndBuiltFresh) {
  TestWorld t;
  int builds = 0;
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

TEST(Transforms, WorldPositionFollowsParentsPositionScaleAndRotation) {
  TestWorld t;
  World& w = t.world();
  GameObject& parent = w.create("parent");
  parent.setLocalPosition({100, 50, 0});
  parent.setLocalScale({2, 2, 1});
  GameObject& child = w.create("child", &parent);
  child.setLocalPosition({10, 0, 0});
  EXPECT_EQ(child.position(), (Vec3{120, 50, 0}));
  parent.setLocalRotation({0, 0, 90});
  EXPECT_NEAR(child.position().x, 100, 1e-4);
  EXPECT_NEAR(child.position().y, 70, 1e-4);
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
