/*
 * Queues pointer events, steps frames and checks who hears about them: hover areas, buttons,
 * overlays or whoever reads the world's pointer state. The fixture sets out a slot with a hover
 * area and a button bound to a receiver, both reporting into one journal. Events take effect in
 * the next frame, so each press or release is followed by a step before anything is checked.
 * Blocking images and shown overlays then come between the pointer and the scene.
 */
#include <gtest/gtest.h>

#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Overlay.h"
#include "support/TestWorld.h"

namespace ww::test {
namespace {

using Journal = std::vector<std::string>;

// A slot on the board with a hover area, and a button beside it, both under the pointer's reach.
class PointerRouting : public ::testing::Test {
 protected:
  void SetUp() override {
    World& w = t.world();
    GameObject& slot = w.create("slot");
    slot.setSize({200, 200});
    slot.add<BoxCollider2D>();
    slot.add<Spy>(journal, "slot");
    GameObject& buttonObject = w.create("button");
    // Set 500 units from the slot, which is 200 high, so a point on one does not hit the other.
    buttonObject.setLocalPosition({0, 500, 0});
    buttonObject.setSize({300, 120});
    buttonObject.add<Image>();
    receiver = &w.create("receiver").add<Spy>(journal, "receiver");
    buttonObject.add<Button>().bind(*receiver, "pressed");
    t.frames(1);
    journal.clear();
  }
  void pointerAt(Vec3 canvas) { t.world().queuePointer({PointerEvent::Kind::Move, t.world().viewport().toWindow(canvas)}); }
  // Press and release both go to the position in at, so a test sets it beforehand and may change
  // it in between to release elsewhere.
  void press() { t.world().queuePointer({PointerEvent::Kind::Down, t.world().viewport().toWindow(at)}); }
  void release() { t.world().queuePointer({PointerEvent::Kind::Up, t.world().viewport().toWindow(at)}); }
  int count(const std::string& entry) const { return static_cast<int>(std::count(journal.begin(), journal.end(), entry)); }

  Journal journal;  // outlives the world, whose teardown still reports
  TestWorld t;
  Spy* receiver = nullptr;
  Vec3 at{};
};

TEST_F(PointerRouting, HoverCallbacksRunEveryFrameOverAnEnabledArea) {
  pointerAt({50, 50, 0});
  // One queued move is enough for three hover calls: the pointer keeps its place between frames.
  t.frames(3);
  EXPECT_EQ(count("slot:hover"), 3);
  t.world().find("slot")->get<BoxCollider2D>()->setEnabled(false);
  t.frames(2);
  EXPECT_EQ(count("slot:hover"), 3);
}

TEST_F(PointerRouting, PressAndReleaseAreSeenByEveryoneForOneFrame) {
  // Neither the slot nor the button is here, so the state is seen without any target being hit.
  at = {0, -700, 0};
  press();
  t.frames(1);
  EXPECT_TRUE(t.world().pointer().pressed);
  EXPECT_TRUE(t.world().pointer().held);
  // pressed lasts for a single frame, while held stays on until the release arrives.
  t.frames(1);
  EXPECT_FALSE(t.world().pointer().pressed);
  EXPECT_TRUE(t.world().pointer().held);
  release();
  t.frames(1);
  EXPECT_TRUE(t.world().pointer().released);
  EXPECT_FALSE(t.world().pointer().held);
}

TEST_F(PointerRouting, AButtonClicksOnReleaseOverItselfOnlyWhenEnabled) {
  at = {0, 500, 0};
  press();
  t.frames(1);
  release();
  t.frames(1);
  EXPECT_EQ(count("receiver:pressed button"), 1);

  t.world().find("button")->get<Button>()->setEnabled(false);
  press();
  t.frames(1);
  release();
  t.frames(1);
  // Still the one click from the first part: the disabled button added none.
  EXPECT_EQ(count("receiver:pressed button"), 1);

  t.world().find("button")->get<Button>()->setEnabled(true);
  press();
  t.frames(1);
  at = {0, -700, 0};
  release();
  t.frames(1);
  EXPECT_EQ(count("receiver:pressed button"), 1) << "released elsewhere: no click";
}

TEST_F(PointerRouting, ABlockingDialogShieldsTheBoardAndTheButtonsBehindIt) {
  GameObject& dialog = t.world().create("dialog");
  dialog.add<Canvas>().order = 10;
  // The size of the whole canvas, so both the slot and the button lie behind the dialog.
  dialog.setSize({1080, 1920});
  dialog.add<Image>().blocksInput = true;
  pointerAt({50, 50, 0});
  t.frames(2);
  EXPECT_EQ(count("slot:hover"), 0);
  at = {0, 500, 0};
  press();
  t.frames(1);
  release();
  t.frames(1);
  EXPECT_EQ(count("receiver:pressed button"), 0);
  dialog.setActive(false);
  pointerAt({50, 50, 0});
  t.frames(1);
  EXPECT_EQ(count("slot:hover"), 1);
}

TEST_F(PointerRouting, AShownOverlayTakesThePointerBeforeTheScene) {
  struct Card : Overlay {
    bool shown = true;
    int pointers = 0;
    bool isShown() const override { return shown; }
    void handlePointer(const Pointer&, const Viewport&) override { ++pointers; }
    void draw(Painter&, const Viewport&) const override {}
  } card;
  // The world calls this very object and outlives it, as the fixture owns the world and the card
  // is local. It is therefore removed at the end of the test.
  t.world().addOverlay(card);
  at = {0, 500, 0};
  press();
  t.frames(1);
  EXPECT_FALSE(t.world().pointer().pressed) << "the scene does not see the press";
  release();
  t.frames(1);
  EXPECT_EQ(count("receiver:pressed button"), 0);
  EXPECT_EQ(card.pointers, 2);
  t.world().removeOverlay(card);
}

TEST_F(PointerRouting, ScreenPointsMapToTheCanvasThroughTheLetterbox) {
  Viewport& v = t.world().viewport();
  // Half the canvas size of 1080 by 1920, so (270, 480) is the centre. The window's top edge maps
  // to y = 960 because canvas y runs upwards.
  v.resize(540, 960);
  EXPECT_NEAR(t.world().screenToWorld({270, 480}).x, 0, 1e-4);
  EXPECT_NEAR(t.world().screenToWorld({0, 0}).y, 960, 1e-4);
  v.resize(1000, 960);  // wider than portrait: bars left and right
  // The height still sets a scale of one half, so the canvas is 540 wide and the bars take (1000 -
  // 540) / 2 = 230 on each side. Window x = 230 is thus the canvas's left edge, -540.
  const Vec3 left = t.world().screenToWorld({230, 480});
  EXPECT_NEAR(left.x, -540, 1e-3);
  v.resize(540, 960);
}

}  // namespace
}  // namespace ww::test
