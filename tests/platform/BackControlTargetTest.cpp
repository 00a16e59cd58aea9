// Which marked button the back key presses: the shown one of highest rank, the first in hierarchy
// order among equals; hidden ones, unmarked ones and marks on objects with no button never.
#include <gtest/gtest.h>

#include "platform/BackControl.h"
#include "platform/Button.h"
#include "support/TestWorld.h"

namespace ww::test {
namespace {

// Describes one object to build. The defaults give a shown object with both a button and a mark,
// so a case spells out only what departs from that: {"Close", 5, true, false} is a shown mark
// without a button.
struct Control {
  const char* name;
  int rank;
  bool shown = true;
  bool button = true;
  bool marked = true;
};

TEST(BackControlTarget, TheShownButtonOfHighestRankFirstInHierarchyOrderAmongEquals) {
  struct Case {
    const char* what;
    std::vector<Control> controls;
    const char* pressed;  // nullptr: nothing
  } cases[] = {
      {"no control at all", {}, nullptr},
      {"one", {{"Back", 0}}, "Back"},
      {"the higher rank wins wherever it stands", {{"Pause", 0}, {"Close", 5}, {"Resume", 3}}, "Close"},
      {"among equals the first", {{"First", 2}, {"Second", 2}}, "First"},
      {"a hidden one is passed over", {{"Close", 5, false}, {"Resume", 3}}, "Resume"},
      {"only hidden ones", {{"Close", 5, false}}, nullptr},
      {"a mark without a button is no control", {{"Close", 5, true, false}, {"Resume", 3}}, "Resume"},
      {"a button without a mark is no control", {{"Close", 5, true, true, false}}, nullptr},
      {"a negative rank still counts", {{"Low", -4}}, "Low"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh world for each case, so that controls left from an earlier case cannot win over the
    // ones under test.
    TestWorld t;
    GameObject& panel = t.world().create("Panel");
    for (const Control& control : c.controls) {
      // The objects are created in list order under one parent, which makes the list order the
      // hierarchy order. That decides between "First" and "Second", which both have rank 2.
      GameObject& o = t.world().create(control.name, &panel);
      if (control.button) o.add<Button>();
      if (control.marked) o.add<BackControl>().rank = control.rank;
      o.setActive(control.shown);
    }
    GameObject* pressed = BackControl::target(t.world());
    // A null on either side becomes the word "nothing", so no null is dereferenced and a mismatch
    // prints readable names.
    EXPECT_EQ(pressed ? pressed->name() : "nothing", c.pressed ? c.pressed : "nothing");
  }
}

// Only the parent is hidden here, while the button's own active flag stays set. The search must
// therefore take the state of the ancestors into account and not just the flag of the marked
// object. The first check proves that the same control was eligible before.
TEST(BackControlTarget, AControlUnderAHiddenPanelIsPassedOver) {
  TestWorld t;
  GameObject& dialog = t.world().create("Dialog");
  GameObject& close = t.world().create("Close", &dialog);
  close.add<Button>();
  close.add<BackControl>().rank = 9;
  EXPECT_EQ(BackControl::target(t.world()), &close);
  dialog.setActive(false);
  EXPECT_EQ(BackControl::target(t.world()), nullptr);
}

}  // namespace
}  // namespace ww::test
