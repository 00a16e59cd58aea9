/*
 * Builds small object trees and checks the order in which they are drawn and which object a point
 * in the window hits. Layers set by canvases decide first, then hierarchy order within a layer.
 * The same order, read from its far end, gives the topmost target for a tap. The first tests
 * construct a DrawOrder themselves, while the last asks the world for the one it keeps and changes
 * the tree between questions.
 */
#include <gtest/gtest.h>

#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/DrawOrder.h"
#include "platform/Image.h"
#include "support/TestWorld.h"

namespace ww::test {
namespace {

class DrawOrderTest : public ::testing::Test {
 protected:
  // Objects stay at their parent's position unless moved, so images made here overlap at the
  // centre and compete for the same point.
  GameObject& image(const std::string& name, GameObject* parent = nullptr, Vec2 size = {100, 100}) {
    GameObject& o = t.world().create(name, parent);
    o.setSize(size);
    o.add<Image>();
    return o;
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    const DrawOrder order(t.world().roots(), t.world().viewport());
    for (GameObject* o : order.drawables()) out.push_back(o->name());
    return out;
  }
  // The canvas origin expressed in window coordinates, which is what the hit tests take.
  Vec2 centre() { return t.world().viewport().toWindow(Vec3{}); }

  TestWorld t;
};

// A canvas puts its whole subtree in its layer; what comes after the subtree is back in the
// enclosing layer, however deep the nesting went.
TEST_F(DrawOrderTest, ACanvasLayersItsSubtreeAndTheSiblingsAfterItKeepTheirParentsLayer) {
  GameObject& dialogs = image("dialogs");
  dialogs.add<Canvas>().order = 5;
  GameObject& popup = image("popup", &dialogs);
  image("popupText", &popup);
  GameObject& toast = image("toast", &popup);
  toast.add<Canvas>().order = 9;
  image("toastIcon", &toast);
  image("popupButton", &popup);  // after the toast: back in layer 5
  image("board");                // no canvas: layer 0
  // "board" is made last but lies in layer 0, so it comes first. The four objects of layer 5
  // follow in hierarchy order, and "toast" with its icon comes last in layer 9, although
  // "popupButton" stands after them in the tree.
  EXPECT_EQ(names(),
            (std::vector<std::string>{"board", "dialogs", "popup", "popupText", "popupButton", "toast", "toastIcon"}));
}

TEST_F(DrawOrderTest, HiddenSubtreesAndObjectsThatDrawNothingAreLeftOut) {
  GameObject& hidden = image("hidden");
  image("underHidden", &hidden);
  // "underHidden" stays active itself and must drop out because of its parent.
  hidden.setActive(false);
  t.world().create("empty");
  image("shown");
  EXPECT_EQ(names(), std::vector<std::string>{"shown"});
}

TEST_F(DrawOrderTest, TheTapGoesToTheTopmostControlAndHoverAreasSitBelowControls) {
  GameObject& area = t.world().create("area");
  area.setSize({300, 300});
  area.add<BoxCollider2D>();
  GameObject& button = image("button");
  button.add<Button>();
  GameObject& panel = image("panel");
  panel.add<Canvas>().order = 3;
  // A plain image lets taps through; this flag alone makes the panel a target, as it has no
  // button.
  panel.get<Image>()->blocksInput = true;
  {
    const DrawOrder order(t.world().roots(), t.world().viewport());
    EXPECT_EQ(order.topmostUiTarget(centre()), &panel);
    // Hover areas are looked up apart from controls, so the area is still found beneath the
    // blocking panel.
    EXPECT_EQ(order.topmostHoverArea(centre()), &area);
  }
  panel.setActive(false);
  const DrawOrder order(t.world().roots(), t.world().viewport());
  EXPECT_EQ(order.topmostUiTarget(centre()), &button);
  EXPECT_EQ(order.topmostUiTarget({0, 0}), nullptr) << "the window's corner holds nothing";
}

// The world keeps its order between frames: a canvas raised, a button added or an object hidden
// reaches the next tap all the same.
TEST_F(DrawOrderTest, TheWorldsKeptOrderFollowsLayersComponentsAndActivity) {
  World& w = t.world();
  GameObject& low = image("low");
  low.add<Canvas>().order = 1;
  low.add<Button>();
  GameObject& high = image("high");
  high.add<Canvas>().order = 2;
  high.add<Button>();
  t.frames(1);
  EXPECT_EQ(w.drawOrder().topmostUiTarget(centre()), &high);
  // The layer is assigned straight to the canvas and no frame runs before the next question, so
  // the kept order has to notice the change when it is asked.
  low.get<Canvas>()->order = 3;
  EXPECT_EQ(w.drawOrder().topmostUiTarget(centre()), &low) << "a canvas raised";
  EXPECT_EQ(w.drawOrder().drawables().back(), &low);
  low.setActive(false);
  EXPECT_EQ(w.drawOrder().topmostUiTarget(centre()), &high) << "hidden";
  GameObject& late = image("late");
  late.add<Canvas>().order = 9;
  // "late" lies in layer 9, above the rest, but has neither a button nor blocksInput yet, so the
  // tap falls through to "high".
  EXPECT_EQ(w.drawOrder().topmostUiTarget(centre()), &high) << "an image that does not block input";
  late.add<Button>();
  EXPECT_EQ(w.drawOrder().topmostUiTarget(centre()), &late) << "a button added";
  w.destroy(late);
  t.frames(1);
  EXPECT_EQ(w.drawOrder().topmostUiTarget(centre()), &high) << "destroyed";
  // With "low" hidden and "late" destroyed, "high" is the last candidate, so moving it leaves
  // nothing at the centre.
  high.setLocalPosition({1000, 0, 0});
  EXPECT_EQ(w.drawOrder().topmostUiTarget(centre()), nullptr) << "moved away: rectangles are measured at the tap";
}

}  // namespace
}  // namespace ww::test
