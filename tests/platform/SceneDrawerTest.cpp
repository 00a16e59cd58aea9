/*
 * Builds small scenes in a TestWorld, has SceneDrawer draw them into a RecordingPainter, and
 * checks the kind, place, size, colour and order of the recorded calls. Calls come back in
 * painting order, so a later index lies on top. At 540 x 960 a canvas unit is half a pixel and the
 * canvas origin is pixel (270, 480). The radius of a call depends on its kind: corner radius for a
 * rect, width for a stroke or line, size for text. Loops over cases start each one without the
 * previous case's objects, so the call counts hold.
 */
#include "platform/SceneDrawer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/LineSegment.h"
#include "platform/Overlay.h"
#include "support/RecordingPainter.h"
#include "support/TestWorld.h"

namespace ww::test {
namespace {

// The default 540 x 960 window: half a pixel per canvas unit.
class SceneDrawerTest : public ::testing::Test {
 protected:
  // The position is local to the parent and the size is in canvas units. Without a parent, a
  // position of {} is the middle of the window.
  GameObject& box(const std::string& name, Vec3 at, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = t.world().create(name, parent);
    o.setLocalPosition(at);
    o.setSize(size);
    return o;
  }
  // Paints the world once into a painter of its own, so the returned calls belong to this pass
  // alone and a test can compare the picture before and after a change.
  std::vector<PaintCall> draw() {
    RecordingPainter painter;
    SceneDrawer::draw(t.world(), painter, t.world().viewport());
    return painter.calls;
  }

  TestWorld t;
};

// Sizes halve on the way to pixels: 200 x 100 units become 100 x 50, so the pill's radius is half
// of 50, which is 25. A circle with equal sides is painted as a rect whose radius is half its
// side; unequal sides take an ellipse.
TEST_F(SceneDrawerTest, EachShapeBecomesItsPainterCall) {
  struct Case {
    const char* name;
    Shape shape;
    Vec2 size;
    const char* kind;
    float radius;
  };
  const Case cases[] = {
      {"rect", Shape::Rect, {200, 100}, "rect", 0},
      {"rounded", Shape::RoundedRect, {200, 100}, "rect", 10},  // cornerRadius 20 at half scale
      {"pill", Shape::Pill, {200, 100}, "rect", 25},
      {"round circle", Shape::Circle, {100, 100}, "rect", 25},
      {"oval circle", Shape::Circle, {200, 100}, "ellipse", 0},
  };
  for (const Case& c : cases) {
    TestWorld fresh;
    GameObject& o = fresh.world().create(c.name);
    o.setSize(c.size);
    Image& image = o.add<Image>();
    image.shape = c.shape;
    // Set for every case, yet it may count only for the rounded rect: the plain rect still expects
    // 0 and the pill 25.
    image.cornerRadius = 20;
    RecordingPainter painter;
    SceneDrawer::draw(fresh.world(), painter, fresh.world().viewport());
    ASSERT_EQ(painter.calls.size(), 1u) << c.name;
    EXPECT_EQ(painter.calls[0].kind, c.kind) << c.name;
    EXPECT_FLOAT_EQ(painter.calls[0].radius, c.radius) << c.name;
    EXPECT_FLOAT_EQ(painter.calls[0].rect.w, c.size.x / 2) << c.name;
    // The object is centred on x 270, so its left edge lies half its pixel width before that: 270
    // - 50 = 220 for 200 units.
    EXPECT_FLOAT_EQ(painter.calls[0].rect.x, 270 - c.size.x / 4) << c.name;
  }
}

// The image keeps the colour it was given; only the drawing of a tint over art differs.
TEST_F(SceneDrawerTest, ATintOverArtKeepsWhiteAndShowsRedAsAWarmShade) {
  struct Case {
    const char* name;
    Color tint;
    int r, g, b;  // what is painted, 0-255
  };
  const Case cases[] = {
      {"white", Color::white(), 255, 255, 255},
      {"red", Color::red(), 0xDB, 0x40, 0x40},
      {"grey", Color{0.5f, 0.5f, 0.5f, 1}, 164, 164, 164},
  };
  for (const Case& c : cases) {
    TestWorld fresh;
    GameObject& o = fresh.world().create(c.name);
    o.setSize({100, 100});
    Image& image = o.add<Image>();
    image.color = c.tint;
    image.tintsArt = true;
    RecordingPainter painter;
    SceneDrawer::draw(fresh.world(), painter, fresh.world().viewport());
    ASSERT_EQ(painter.calls.size(), 1u) << c.name;
    const Color painted = painter.calls[0].color;
    // Channels are compared as whole 0-255 values, since the float results need not be exact.
    EXPECT_EQ(std::lround(painted.r * 255), c.r) << c.name;
    EXPECT_EQ(std::lround(painted.g * 255), c.g) << c.name;
    EXPECT_EQ(std::lround(painted.b * 255), c.b) << c.name;
    EXPECT_EQ(image.color, c.tint) << c.name << ": the stored colour is left as it was";
  }
}

// Four calls are expected: the gradient rect, the stroke, and one for each box of the icon. The
// outline of 8 units is recorded as a stroke 4 pixels wide.
TEST_F(SceneDrawerTest, GradientOutlineAndIconDrawInThatOrder) {
  t.scenes.icons().add("pause", [](const IconPen& p) {
    p.box(0.2f, 0.12f, 0.2f, 0.76f, 0.05f);
    p.box(0.6f, 0.12f, 0.2f, 0.76f, 0.05f);
  });
  Image& image = box("button", {}, {200, 200}).add<Image>();
  image.gradient = true;
  image.color = Color::red();
  image.gradientBottom = Color::white();
  image.outlineWidth = 8;
  image.icon = "pause";
  const auto calls = draw();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, "rect");
  EXPECT_EQ(calls[0].color, Color::red());
  EXPECT_EQ(calls[0].bottom, Color::white());
  EXPECT_EQ(calls[1].kind, "stroke");
  EXPECT_FLOAT_EQ(calls[1].radius, 4);
  EXPECT_EQ(calls.size(), 4u) << "the pause icon is two bars";
}

// The top object is created first, so creation order alone would paint it first. Its canvas order
// of 5 has to move it to the end of the calls, above the object that has no canvas of its own.
TEST_F(SceneDrawerTest, HigherCanvasLayersDrawAboveLowerOnesWhateverTheHierarchy) {
  GameObject& top = box("top", {}, {10, 10});
  top.add<Canvas>().order = 5;
  top.add<Image>().color = Color::red();
  box("bottom", {}, {10, 10}).add<Image>().color = Color::white();
  const auto calls = draw();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].color, Color::white());
  EXPECT_EQ(calls[1].color, Color::red());
}

// The child is active itself and is hidden only through its parent, while the label's object is
// active and just the component is off. With the parent active again one call comes back, the
// child's image; the label stays disabled.
TEST_F(SceneDrawerTest, HiddenObjectsAndDisabledComponentsDrawNothing) {
  GameObject& parent = box("parent", {}, {10, 10});
  box("child", {}, {10, 10}, &parent).add<Image>();
  parent.setActive(false);
  box("disabled", {}, {10, 10}).add<Label>("text").setEnabled(false);
  EXPECT_TRUE(draw().empty());
  parent.setActive(true);
  EXPECT_EQ(draw().size(), 1u);
}

TEST_F(SceneDrawerTest, LabelsAreSizedInCanvasUnitsAndScaleWithTheirObject) {
  GameObject& o = box("label", {0, 0, 0}, {400, 100});
  o.add<Label>("WORD", 48);
  o.setLocalScale({2, 2, 1});
  const auto calls = draw();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].text, "WORD");
  EXPECT_FLOAT_EQ(calls[0].radius, 48);  // 48 units, doubled, at half a pixel per unit
  // The width follows the same sum as the text: 400 units x 2 x 0.5 = 400 pixels.
  EXPECT_FLOAT_EQ(calls[0].rect.w, 400);

  // The draw() helper uses the world's own viewport, so the larger one is painted by hand. At 1080
  // x 1920 a unit is a whole pixel: 48 x 2 x 1 = 96.
  RecordingPainter big;
  SceneDrawer::draw(t.world(), big, Viewport(1080, 1920));
  EXPECT_FLOAT_EQ(big.calls[0].radius, 96);
}

// A width below kMinimumLineWidth is raised to it in canvas units, before scaling, which is why
// half of it is expected in pixels. A width of 60 passes unchanged and gives 30.
TEST_F(SceneDrawerTest, ATrailKeepsAVisibleWidthWhateverWidthTheGameGivesIt) {
  struct Case {
    float width;
    float pixels;
  };
  for (const Case c : {Case{0.15f, SceneDrawer::kMinimumLineWidth / 2}, Case{60, 30}}) {
    TestWorld fresh;
    LineSegment& line = fresh.world().create("trail").add<LineSegment>();
    line.startWidth = line.endWidth = c.width;
    line.points = {Vec3{0, 0, 0}, Vec3{100, 0, 0}};
    RecordingPainter painter;
    SceneDrawer::draw(fresh.world(), painter, fresh.world().viewport());
    ASSERT_EQ(painter.calls.size(), 1u) << c.width;
    EXPECT_EQ(painter.calls[0].kind, "line");
    EXPECT_FLOAT_EQ(painter.calls[0].radius, c.pixels) << c.width;
    // Points count from the centre in canvas units: 0 maps to pixel 270, and 100 to 270 + 50 =
    // 320.
    EXPECT_FLOAT_EQ(painter.calls[0].from.x, 270);
    EXPECT_FLOAT_EQ(painter.calls[0].to.x, 320);
  }
}

TEST_F(SceneDrawerTest, AZeroLengthTrailDrawsNothing) {
  t.world().create("trail").add<LineSegment>().points = {Vec3{5, 5, 0}, Vec3{5, 5, 0}};
  EXPECT_TRUE(draw().empty());
}

// The same scene is painted before and after pressedLook is set. Call 0 is the button's image and
// call 1 the child's caption, so the pressed look has to reach the children's drawing too.
TEST_F(SceneDrawerTest, AHeldButtonDrawsSmallerAndDarker) {
  GameObject& o = box("button", {}, {200, 100});
  o.add<Image>().color = Color::white();
  Button& button = o.add<Button>();
  box("caption", {}, {200, 100}, &o).add<Label>("GO");
  const auto rest = draw();
  button.pressedLook = true;
  const auto held = draw();
  ASSERT_EQ(held.size(), 2u);
  EXPECT_LT(held[0].rect.w, rest[0].rect.w);
  EXPECT_LT(held[0].color.r, 1.0f);
  EXPECT_LT(held[1].radius, rest[1].radius) << "the caption shrinks with its button";
}

// The box is centred on pixel 320 and the letter, 20 units further right, on 330. Scaling about
// the box's centre leaves 320 in place while the letter's distance of 10 pixels grows, so the
// letter's centre moves right.
TEST_F(SceneDrawerTest, TheRevealPopScalesTheWholeBoxAboutItsCentre) {
  GameObject& o = box("answer", {100, 0, 0}, {100, 100});
  o.add<Image>();
  GameObject& letter = box("letter", {20, 0, 0}, {100, 100}, &o);
  letter.add<Label>("A");
  Animator& pop = o.add<Animator>();
  t.frames(1);
  // Painted before the pop is enabled; both the popped and the settled picture are measured
  // against it.
  const auto rest = draw();
  pop.setEnabled(true);
  t.frames(9);  // halfway through the pop
  const auto popped = draw();
  ASSERT_EQ(popped.size(), 2u);
  EXPECT_GT(popped[0].rect.w, rest[0].rect.w);
  EXPECT_FLOAT_EQ(popped[0].rect.x + popped[0].rect.w / 2, rest[0].rect.x + rest[0].rect.w / 2);
  EXPECT_GT(popped[1].radius, rest[1].radius);
  EXPECT_GT(popped[1].rect.x + popped[1].rect.w / 2, rest[1].rect.x + rest[1].rect.w / 2)
      << "the letter moves out with the box";
  t.frames(30);
  EXPECT_FLOAT_EQ(draw()[0].rect.w, rest[0].rect.w) << "the pop settles";
}

// An image's icon is the drawing registered under its name, in the icon's colour, in a square at
// the image's centre; a name nobody registered draws nothing.
TEST_F(SceneDrawerTest, AnIconIsTheDrawingRegisteredUnderItsNameAndAnUnknownOneDrawsNothing) {
  // The disc's centre and radius are fractions of the icon's square, so this one fills it and its
  // rect shows the size of the whole square.
  t.scenes.icons().add("dot", [](const IconPen& p) { p.disc(0.5f, 0.5f, 0.5f); });
  struct Case {
    const char* icon;
    size_t calls;
  } cases[] = {{"dot", 2}, {"no such icon", 1}, {"", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    GameObject& o = box("button", {}, {400, 200});
    Image& image = o.add<Image>();
    image.color = Color::red();
    image.icon = c.icon;
    image.iconColor = Color::white();
    const auto calls = draw();
    ASSERT_EQ(calls.size(), c.calls);
    if (c.calls == 2) {
      EXPECT_EQ(calls[1].kind, "ellipse");
      EXPECT_EQ(calls[1].color, Color::white());
      // The window's half scale: the image is 200 x 100 pixels about (270, 480), the icon's square
      // 0.62 of its height.
      EXPECT_FLOAT_EQ(calls[1].rect.w, 62);
      EXPECT_FLOAT_EQ(calls[1].rect.x, 270 - 31);
      EXPECT_FLOAT_EQ(calls[1].rect.y, 480 - 31);
    }
    // The cases share one world, so the object has to go before the next case or its image would
    // add to the count.
    t.world().destroy(o);
    t.frames(1);
  }
}

// Paints a single ellipse, a kind the scene's plain image does not produce, so the overlay's call
// can be told apart.
class Card : public Overlay {
 public:
  bool shown = false;
  bool isShown() const override { return shown; }
  void handlePointer(const Pointer&, const Viewport&) override {}
  void draw(Painter& painter, const Viewport&) const override {
    painter.fillEllipse({0, 0, 1, 1}, Color::red());
  }
};

TEST_F(SceneDrawerTest, AShownOverlayDrawsAboveTheScene) {
  Card card;
  t.world().addOverlay(card);
  box("scene", {}, {10, 10}).add<Image>();
  EXPECT_EQ(draw().size(), 1u);
  card.shown = true;
  const auto calls = draw();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].kind, "ellipse");
  // The world refers to the card itself, as the change of shown above took effect, and the local
  // card ends before the fixture's world does. It therefore has to be taken out first.
  t.world().removeOverlay(card);
}

}  // namespace
}  // namespace ww::test
