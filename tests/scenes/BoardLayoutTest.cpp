// Nothing on the game screen overlaps what it does not belong to, on any of the 250 levels, at
// 540 x 960, 360 x 640 and 1080 x 1920: at the level's start, with and without its gift markers,
// and while the gift word's amount rises after the gift word is dragged. What is checked is every
// text (its drawn extent, measured with the window's font at that size), every control (buttons,
// the wheel's letter bubbles, the meaning taps over the words), every answer box and every gift
// marker; each must also stay on the screen, and each text on one line of its box.
//
// What belongs together, and so may overlap:
// - a thing and what it carries: a button's caption and icon, a box's letter and gift marker, the
//   coin pill's coin and count, a wheel letter and its bubble (an object and its descendants);
// - a word's meaning tap and the boxes it covers, with their letters and markers (the tap is the
//   rectangle around that word's boxes).
// Letters and coins in flight are effects that cross the board on purpose and are not laid out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "backends/headless/HeadlessServices.h"
#include "levels/LevelCatalogue.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/TextMetrics.h"
#include "platform/Viewport.h"
#include "play/AnswerBox.h"
#include "play/FloatingAmount.h"
#include "state/PrefKeys.h"
#include "support/FrontEndGame.h"
#ifdef WORDWHEEL_HAVE_SDL
#include "backends/sdl/FontLocator.h"
#include "backends/sdl/SdlText.h"
#endif

namespace ww::test {
namespace {

#ifdef WORDWHEEL_HAVE_SDL
// Measures text with the font the window draws with, at the window's pixel sizes.
class FontPainter : public Painter {
 public:
  FontPainter() {
    const FontFiles fonts = FontLocator::find();
    if (!fonts.bold.empty()) text_ = std::make_unique<SdlText>(nullptr, fonts.bold, fonts.regular);
  }
  bool ok() const { return text_ && text_->ok(); }
  void fillRoundedRect(const PixelRect&, float, Color, Color, float) override {}
  void fillEllipse(const PixelRect&, Color) override {}
  void strokeRoundedRect(const PixelRect&, float, float, Color) override {}
  void drawLine(Vec2, Vec2, float, Color) override {}
  void drawText(const std::string&, const PixelRect&, float, Color, TextAlign, bool) override {}
  float textWidth(const std::string& text, float sizePixels, bool bold) override {
    return ok() ? text_->width(text, sizePixels, bold) : Painter::textWidth(text, sizePixels, bold);
  }

 private:
  std::unique_ptr<SdlText> text_;
};
#else
using FontPainter = HeadlessPainter;
#endif

// A thing on the screen, in canvas units: a rectangle, or a circle inside its square.
struct Thing {
  const GameObject* object;
  std::string what;
  float left, right, bottom, top;
  bool circle = false;
  bool tapArea = false;

  float cx() const { return (left + right) / 2; }
  float cy() const { return (bottom + top) / 2; }
  float radius() const { return (right - left) / 2; }
};

constexpr float kEpsilon = 0.5f;  // canvas units: things that only touch do not overlap

bool rectsOverlap(const Thing& a, const Thing& b) {
  return a.left < b.right - kEpsilon && b.left < a.right - kEpsilon && a.bottom < b.top - kEpsilon &&
         b.bottom < a.top - kEpsilon;
}

bool circleOverlapsRect(const Thing& c, const Thing& r) {
  const float x = std::clamp(c.cx(), r.left, r.right), y = std::clamp(c.cy(), r.bottom, r.top);
  return std::hypot(c.cx() - x, c.cy() - y) < c.radius() - kEpsilon;
}

bool overlap(const Thing& a, const Thing& b) {
  if (!rectsOverlap(a, b)) return false;
  if (a.circle && b.circle) return std::hypot(a.cx() - b.cx(), a.cy() - b.cy()) < a.radius() + b.radius() - kEpsilon;
  if (a.circle) return circleOverlapsRect(a, b);
  if (b.circle) return circleOverlapsRect(b, a);
  return true;
}

bool inside(const Thing& inner, const Thing& outer) {
  return inner.left >= outer.left - 1 && inner.right <= outer.right + 1 && inner.bottom >= outer.bottom - 1 &&
         inner.top <= outer.top + 1;
}

bool isAncestor(const GameObject* a, const GameObject* b) {
  for (const GameObject* o = b->parent(); o; o = o->parent())
    if (o == a) return true;
  return false;
}

// The answer box a thing is or is part of (its letter, its gift marker), or nullptr.
const GameObject* boxOf(const GameObject* o) {
  for (; o; o = o->parent())
    if (o->get<Image>() && o->childCount() >= 3 && o->child(1)->get<Image>()) return o;
  return nullptr;
}

// A word's meaning tap covers that word's boxes: a box inside it, and what the box carries.
bool coveredByTap(const Thing& tap, const Thing& other) {
  const GameObject* box = boxOf(other.object);
  if (!box) return false;
  const Vec3 at = box->position();
  const Vec2 size = box->worldSize();
  const Thing boxThing{box, "", at.x - size.x / 2, at.x + size.x / 2, at.y - size.y / 2, at.y + size.y / 2};
  return inside(boxThing, tap);
}

// The pairs the header lists as belonging together.
bool belongTogether(const Thing& a, const Thing& b) {
  if (a.object == b.object || isAncestor(a.object, b.object) || isAncestor(b.object, a.object)) return true;
  if (a.tapArea && coveredByTap(a, b)) return true;
  if (b.tapArea && coveredByTap(b, a)) return true;
  return false;
}

std::string nameOf(const GameObject& o) {
  std::string path = o.name();
  for (const GameObject* p = o.parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
  return path;
}

Thing thingOf(const GameObject& o, const std::string& what, Vec3 centre, Vec2 size) {
  return {&o, what + " " + nameOf(o), centre.x - size.x / 2, centre.x + size.x / 2, centre.y - size.y / 2,
          centre.y + size.y / 2};
}

bool isBox(const GameObject& o) { return o.get<Image>() && o.childCount() >= 3 && o.child(1)->get<Image>(); }

bool isCircle(const GameObject& o) {
  const Image* image = o.get<Image>();
  return image && image->shape == Shape::Circle && std::abs(o.worldSize().x - o.worldSize().y) < 0.5f;
}

class ScreenLayout {
 public:
  explicit ScreenLayout(World& world) : world_(world) {}

  std::vector<Thing> collect() {
    std::vector<Thing> things;
    world_.forEachObject([&](GameObject& o) {
      if (!o.activeInHierarchy() || flying(o)) return;
      if (const Label* label = o.get<Label>(); label && label->enabled() && !label->drawnText().empty() &&
                                               label->color.a > 0)
        things.push_back(textOf(o, *label));
      if (const Button* button = o.get<Button>()) {
        Thing t = thingOf(o, "control", o.position(), o.worldSize());
        t.circle = isCircle(o);
        t.tapArea = !o.get<Image>();  // a meaning tap draws nothing: it is its word's boxes
        things.push_back(t);
        (void)button;
      }
      if (o.get<BoxCollider2D>() && o.parent()) {
        // A letter slot: what the player sees and aims at is its holder's bubble.
        if (const GameObject* bubble = o.parent()->findChild("Bubble")) {
          Thing t = thingOf(*o.parent(), "letter bubble", bubble->position(), bubble->worldSize());
          t.circle = true;
          things.push_back(t);
        }
      }
      if (isBox(o)) things.push_back(thingOf(o, "box", o.position(), o.worldSize()));
      if (o.name() == "GiftIcon" && o.parent() && isBox(*o.parent())) {
        Thing t = thingOf(o, "gift marker", o.position(), o.worldSize());
        t.circle = true;
        things.push_back(t);
      }
    });
    return things;
  }

  // Every failure, one line each.
  std::vector<std::string> problems(const std::vector<Thing>& things) const {
    std::vector<std::string> out;
    const float halfW = Viewport::kCanvasWidth / 2, halfH = Viewport::kCanvasHeight / 2;
    for (const Thing& t : things)
      if (t.left < -halfW - 1 || t.right > halfW + 1 || t.bottom < -halfH - 1 || t.top > halfH + 1)
        out.push_back(t.what + " runs off the screen");
    for (const std::string& wrapped : wrapped_) out.push_back(wrapped);
    for (size_t i = 0; i < things.size(); ++i)
      for (size_t j = i + 1; j < things.size(); ++j)
        if (overlap(things[i], things[j]) && !belongTogether(things[i], things[j]))
          out.push_back(things[i].what + " overlaps " + things[j].what);
    return out;
  }

 private:
  static bool flying(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
      if (p->name() == "FlyingLetter" || p->name() == "FlyingCoin" || p->name() == "CoinFlights") return true;
    return false;
  }

  // The text as drawn: measured with the window's font, aligned in its box and centred up and down.
  Thing textOf(const GameObject& o, const Label& label) {
    const float scale = std::abs(o.worldScale().y);
    const float size = label.fontSize * scale;
    const Vec2 box = o.worldSize();
    const float wide = TextMetrics::width(world_, label.drawnText(), size, label.bold);
    const float high = TextMetrics::lineHeight(size, label.bold);
    // The painter wraps a line more than a pixel wider than its box.
    if (wide > box.x + 1 / world_.viewport().scale() && box.x >= size)
      wrapped_.push_back("text " + nameOf(o) + " \"" + label.drawnText() + "\" does not fit on one line");
    float x = o.position().x;
    if (label.align == TextAlign::Left) x = o.position().x - box.x / 2 + wide / 2;
    if (label.align == TextAlign::Right) x = o.position().x + box.x / 2 - wide / 2;
    return thingOf(o, "text \"" + label.drawnText() + "\"", {x, o.position().y, 0}, {wide, high});
  }

  World& world_;
  std::vector<std::string> wrapped_;
};

struct WindowSize {
  int width, height;
};
void PrintTo(const WindowSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

class BoardLayoutTest : public ::testing::TestWithParam<WindowSize> {
 protected:
  void SetUp() override {
    game.onWorldBuilt = [](World& world) { world.viewport().resize(GetParam().width, GetParam().height); };
    game.start("levelSelection");
  }
  void frames(int n) { game.frames(n); }
  void startLevel(int level, bool gift) {
    PrefStore& store = game.store;
    keys::kLevel.write(store, level);
    keys::kUnlock.write(store, level + 1);
    keys::kGiftCount.write(store, gift ? level : 254);
    game.world().loadScene("GamePlay");
    frames(2);
  }
  // The things that overlap what they do not belong to, or leave the screen, now.
  void check(const std::string& when) {
    ScreenLayout layout(game.world());
    const std::vector<Thing> things = layout.collect();
    const auto count = [&](const char* what) {
      return std::count_if(things.begin(), things.end(), [&](const Thing& t) { return t.what.rfind(what, 0) == 0; });
    };
    EXPECT_GE(count("box "), 4) << when << ": the level's boxes are on the screen";
    EXPECT_GE(count("letter bubble "), 3) << when;
    EXPECT_GE(count("control "), 8) << when << ": the buttons around the board";
    markers_ += count("gift marker ");
    // The first few problems are told; the test fails on any.
    for (const std::string& problem : layout.problems(things))
      if (++failures_ <= 40) ADD_FAILURE() << when << ": " << problem;
  }
  std::string where(int level) const {
    std::ostringstream out;
    out << "level " << level + 1 << " at " << GetParam().width << "x" << GetParam().height;
    return out.str();
  }

  ScriptedAdverts adverts;
  FontPainter painter;
  FrontEndGame game{adverts, painter};
  int failures_ = 0;
  long markers_ = 0;  // gift markers checked so far
};

TEST_P(BoardLayoutTest, NothingOverlapsWhatItDoesNotBelongToOnAnyLevel) {
  int giftWordsDragged = 0, levelsWithMarkers = 0;
  for (int level = 0; level < LevelCatalogue::kLevelCount; ++level) {
    startLevel(level, false);
    check(where(level) + ", at its start");
    EXPECT_EQ(markers_, 0) << where(level) << ": no gift, no markers";
    startLevel(level, true);
    check(where(level) + ", at its start with the gift markers");
    EXPECT_EQ(game.world().sceneName(), "GamePlay");
    levelsWithMarkers += markers_ > 0;
    markers_ = 0;
    const std::string gift = LevelCatalogue::record(level)->words.back();
    std::string missing;
    if (!game.pointer().drag(gift, &missing)) continue;  // a word that needs a letter the wheel lacks
    ++giftWordsDragged;
    frames(2);
    check(where(level) + ", as the gift's amount for " + gift + " shows");
    frames(static_cast<int>(FloatingAmount::kSeconds * 60 * 0.8));
    check(where(level) + ", as the gift's amount for " + gift + " has risen");
  }
  EXPECT_GT(giftWordsDragged, 240) << "nearly every gift word can be dragged";
  // A six-row level whose last word has two or three letters shows none.
  EXPECT_GT(levelsWithMarkers, 230) << "nearly every gift word shows its markers";
}

INSTANTIATE_TEST_SUITE_P(Windows, BoardLayoutTest,
                         ::testing::Values(WindowSize{540, 960}, WindowSize{360, 640}, WindowSize{1080, 1920}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace ww::test
