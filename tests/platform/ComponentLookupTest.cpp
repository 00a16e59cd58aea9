/*
 * Checks how components are found by type on a single object. A behaviour is also found through
 * its base classes, several matches come back in the order they were added, and a removed
 * component is gone from lookup at once, without a frame having run.
 */
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "support/TestWorld.h"

namespace ww::test {
namespace {

class Base : public Behaviour {};
class Derived : public Base {};

TEST(ComponentLookup, FindsComponentsByTheirClassAndBehavioursByAnyBaseClass) {
  TestWorld t;
  GameObject& o = t.world().create("o");
  Label& label = o.add<Label>("x");
  Image& image = o.add<Image>();
  Derived& derived = o.add<Derived>();
  Animator& animator = o.add<Animator>();

  EXPECT_EQ(o.get<Label>(), &label);
  EXPECT_EQ(o.get<Image>(), &image);
  EXPECT_EQ(o.get<Button>(), nullptr);
  // Label and Image were added earlier but are not behaviours, so they are passed over. Of the two
  // that are, the one added first is returned.
  EXPECT_EQ(o.get<Behaviour>(), &derived);
  EXPECT_EQ(o.get<Base>(), &derived);
  EXPECT_EQ(o.get<Derived>(), &derived);
  EXPECT_EQ(o.get<Animator>(), &animator);
  EXPECT_EQ(o.getAll<Behaviour>(), (std::vector<Behaviour*>{&derived, &animator}));
  EXPECT_EQ(label.asBehaviour(), nullptr);
  EXPECT_EQ(animator.asBehaviour(), &animator);

  o.remove(image);
  EXPECT_EQ(o.get<Image>(), nullptr) << "a removed component is no longer found";
}

}  // namespace
}  // namespace ww::test
