// With motion turned down, every effect shows where it comes to rest at once: what is seen of it
// stays the same frame after frame from the first frame on. With motion it moves: the same look,
// sampled over the same frames, changes (so each case can fail).
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "scenes/effects/ClosingGap.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

// The stream writes six significant digits, so a change smaller than that doesn't make a new look.
std::string at(const GameObject& o) {
  std::ostringstream out;
  const Vec3 p = o.position();
  out << p.x << "," << p.y;
  return out.str();
}

// The comparison adds 1 for a match and 0 otherwise.
int count(GameHarness& game, const std::string& name) {
  int n = 0;
  game.world().forEachObject([&](GameObject& o) { n += o.name() == name; });
  return n;
}

// What the boxes of the first word show: each tile's drawn letter, whether it is drawn, its pop.
std::string firstWordsBoxes(GameHarness& game) {
  // Letters still in flight are part of the look, so it changes when one lands even if the boxes
  // stay as they were. The letter and the image are on the box's first child, while the pop is
  // read from the box itself.
  std::ostringstream out;
  for (int k = 0; k < 2; ++k) {
    GameObject& box = game.object("lessthensix/#0/#" + std::to_string(k));
    GameObject& tile = *box.child(0);
    out << tile.get<Label>()->drawnText() << tile.get<Image>()->enabled() << box.get<Animator>()->popScale() << " ";
  }
  return out.str() + std::to_string(count(game, "FlyingLetter"));
}

void toLevel(GameHarness& game) {
  game.tap("play");
  game.waitSeconds(1);
}

void completeLevelOne(GameHarness& game) {
  toLevel(game);
  for (const char* word : {"OR", "OF", "FOR"}) game.drag(word);
  // Stops on the first frame that has the dialog open, so that sampling catches it while it is
  // still growing. The guard ends the loop after 200 frames if it never opens.
  for (int guard = 0; guard < 200 && !game.active("CompleteDialog"); ++guard) game.frames(1);
}

// One effect to sample. The order is setUp, game start, act, then look once a frame; look turns
// whatever it watches into text, so that positions, counts and opacities can all be compared the
// same way.
struct Case {
  const char* what;
  std::function<void(GameHarness&)> setUp;  // before the game starts
  std::function<void(GameHarness&)> act;
  std::function<std::string(GameHarness&)> look;
};

const std::vector<Case> kCases{
    {"a found word's letters are in their boxes, unpopped", [](GameHarness&) {},
     [](GameHarness& g) {
       // No wait follows the drag: sampling has to begin while the letters would be on their way.
       toLevel(g);
       g.drag("OR");
     },
     firstWordsBoxes},
    {"the shuffled letters stand in their new slots", [](GameHarness&) {},
     [](GameHarness& g) {
       toLevel(g);
       g.tap("ShuffleButton");
     },
     [](GameHarness& g) {
       std::string look;
       // The letters of all three slots are joined in slot order, so the look changes when any one
       // of them does.
       for (int i = 1; i <= 3; ++i) look += g.object("CTextBox" + std::to_string(i)).get<Label>()->drawnText();
       return look + std::to_string(count(g, "FlyingLetter"));
     }},
    {"coins gained show their new count, and none fly", [](GameHarness&) {},
     [](GameHarness& g) {
       toLevel(g);
       g.tap("ShopButton");
       g.tap("FreeCoinsButton");
       g.frames(2);  // the advert has ended and paid
     },
     [](GameHarness& g) {
       return g.object("CoinsText").get<Label>()->drawnText() + " " + std::to_string(count(g, "FlyingCoin"));
     }},
    {"the complete dialog opens at its full size", [](GameHarness&) {}, completeLevelOne,
     [](GameHarness& g) { return std::to_string(g.object("CompleteDialog/Card").get<Animator>()->popScale()); }},
    {"the card closes up over the taken gift", [](GameHarness&) {},
     [](GameHarness& g) {
       completeLevelOne(g);
       g.waitSeconds(1);
       g.tap("CoinimgButton");
       // The gift's row goes a moment after the gift is taken; the card answers in the next frame.
       for (int guard = 0; guard < 200 && g.active("CompleteDialog/Card/Gift"); ++guard) g.frames(1);
       // This frame also keeps the card's old height out of the samples; with motion reduced, that
       // height followed by the new one would count as two looks.
       g.frames(1);
     },
     [](GameHarness& g) { return std::to_string(g.object("CompleteDialog/Card").size().y); }},
    {"a rejected word stays still on its plate", [](GameHarness&) {},
     [](GameHarness& g) {
       toLevel(g);
       g.drag("ROF");
     },
     [](GameHarness& g) { return at(g.object("SelectedText")); }},
    {"the boxes of a word found again stay still", [](GameHarness&) {},
     [](GameHarness& g) {
       toLevel(g);
       g.drag("OR");
       // Lets the first find settle, so that the movement sampled belongs to the second drag of
       // the same word.
       g.waitSeconds(1);
       g.drag("OR");
     },
     [](GameHarness& g) { return at(g.object("lessthensix/#0/#0")) + at(g.object("lessthensix/#0/#1")); }},
    {"the hint's glow does not breathe", [](GameHarness&) {},
     [](GameHarness& g) {
       toLevel(g);
       g.tap("HintButton");
     },
     [](GameHarness& g) { return std::to_string(g.object("Glow").get<Image>()->outlineColor.a); }},
    {"the gift's amount stays where it appears",
     [](GameHarness& g) {
       g.store.setInt("OneTime", 1);
       g.store.setInt("unlock", 1);
       g.store.setInt("Coins", 60);
     },
     [](GameHarness& g) {
       toLevel(g);
       for (const char* word : {"OR", "OF", "FOR"}) g.drag(word);
     },
     [](GameHarness& g) {
       GameObject& amount = g.object("GiftAmount");
       // Position and opacity are both in the look, so either rising or fading counts as motion.
       return at(amount) + " " + std::to_string(amount.getInChildren<Label>().front()->color.a);
     }},
    {"a locked group's lock stays still when it is pressed", [](GameHarness&) {},
     [](GameHarness& g) {
       g.tap("levelselection");
       g.tap("fish");
       // Press and release follow each other with no frame between, so the samples start at the
       // lock's first response. The pointer goes to the centre of the group as it is drawn.
       g.pointer().moveTo(g.world().drawnRect(g.object("FishGroups/1")).centre());
       g.pointer().press();
       g.pointer().release();
     },
     [](GameHarness& g) { return at(g.object("FishGroups/1/Lock")); }},
    {"a new scene shows with no veil fading", [](GameHarness&) {}, [](GameHarness& g) { g.tap("play"); },
     [](GameHarness& g) {
       // The veil may be absent or inactive, and both read as "none". With reduced motion that
       // gives one constant look, while a fading veil gives a new opacity from frame to frame.
       GameObject* veil = g.world().findAny("SceneFade");
       return veil && veil->activeInHierarchy() ? std::to_string(veil->get<Image>()->color.a) : std::string("none");
     }},
    {"the star behind the corner stands still", [](GameHarness&) {}, toLevel,
     [](GameHarness& g) { return std::to_string(g.object("ThemeDecor0/Sparkle").localRotation().z); }},
    {"the first level's fingertip rests on the word's last letter", [](GameHarness&) {}, toLevel,
     [](GameHarness& g) {
       GameObject& finger = g.object("OnboardingFinger");
       return at(finger) + " " + std::to_string(finger.get<Image>()->color.a);
     }},
};

// Plays one case in a game of its own and returns the distinct looks seen. Equal looks fall
// together in the set, so its size is 1 when nothing changed and more when something moved.
std::set<std::string> looksOver(const Case& c, bool reduced, int frames) {
  GameHarness game;
  // Set before setUp and start, so the first scene already runs with the preference.
  game.screen.setPrefersReducedMotion(reduced);
  c.setUp(game);
  game.start();
  c.act(game);
  std::set<std::string> seen;
  for (int i = 0; i < frames; ++i) {
    // The look is taken before the frame runs, so the first sample is the state act left behind.
    // An effect that needs one more frame to jump to its end therefore shows up as a second look.
    seen.insert(c.look(game));
    game.frames(1);
  }
  return seen;
}

// Three quarters of a second: long enough for every effect to have moved (a coin count waits half
// a second for its coins to land).
constexpr int kFrames = 45;

TEST(ReducedMotion, EveryEffectShowsWhereItComesToRestFromTheFirstFrame) {
  for (const Case& c : kCases) {
    const std::set<std::string> still = looksOver(c, true, kFrames);
    EXPECT_EQ(still.size(), 1u) << c.what << ": " << ::testing::PrintToString(still);
    // The run with motion proves that the look can see the effect at all; without it, a look that
    // watched the wrong object would pass the first check.
    const std::set<std::string> moving = looksOver(c, false, kFrames);
    EXPECT_GT(moving.size(), 1u) << c.what << ", with motion: " << ::testing::PrintToString(moving);
  }
}

}  // namespace
}  // namespace ww::test
