/*
 * Puts the game into one state after another under each palette, draws it, and compares the
 * contrast measured for each uncovered text with the ratio that text requires. A table gives each
 * state as a scene plus two functions: one fills the store before the scene starts, the other
 * plays on from there. Each row gets a new harness, so coins, progress and open panels do not
 * carry over from one row to the next. The advert card is an overlay and not a scene, so it has a
 * test of its own. Two plain tests cover recolouring after a theme choice and the contrast
 * formula. All of it compiles only where SDL is available.
 */
#ifdef WORDWHEEL_HAVE_SDL
// Every text of every screen in every theme reads at WCAG 2.1 AA: 4.5:1 for small text, 3:1 for
// large, measured against what is drawn behind each text (the real scene drawn through the real
// drawer, see TextContrastProbe). A text that fades out (the floating gift amount) is measured while
// it is fully shown: on its way out it ends, as any fade does, at 1:1.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

#include "app/AdvertLook.h"
#include "backends/LocalAdvertService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "scenes/SceneKit.h"
#include "support/GameHarness.h"
#include "support/TextContrastProbe.h"

namespace ww::test {
namespace {

// One row of the table. The test stores the theme, then runs before, starts the scene and runs
// steps, so before works without a scene and steps can rely on one. The name is used only in
// messages.
struct Screen {
  const char* name;
  const char* scene;
  std::function<void(GameHarness&)> before;  // store and settings, before the scene starts
  std::function<void(GameHarness&)> steps;   // what the player does to reach the screen
};

// Stands in wherever a row has nothing to prepare or play. The test calls both functions
// unconditionally, and an empty std::function would throw when called.
void nothing(GameHarness&) {}

// Progress of a player who has been here before. Rows that pass nothing instead leave these keys
// as the harness has them, which is how the first-run menu is reached.
void returningPlayer(GameHarness& game, int unlock) {
  game.store.setInt("OneTime", 1);
  game.store.setInt("giftcnt", 4);
  game.store.setInt("Coins", 1234);
  game.store.setInt("unlock", unlock);
}

// Levels count from 0 in the store while unlock is one higher: level 4, the gift level, is stored
// with unlock 5. Call it before the scene starts.
void onLevel(GameHarness& game, int level) {
  returningPlayer(game, level + 1);
  game.store.setInt("level", level);
}

// Finds all the words of level 0, the last of which completes it. It returns without waiting, so
// the caller decides whether the praise caption or the later dialog is measured.
void solveLevelOne(GameHarness& game) {
  game.drag("OR");
  game.drag("OF");
  game.drag("FOR");
}

// Walks from the menu to a group's level buttons. Each tap needs the panel opened by the one
// before, so the order matters, and the row's before must have stored enough progress for the
// group.
void openGroup(GameHarness& game, const char* pack, const char* group) {
  game.tap("levelselection");
  game.tap(pack);
  game.tap(group);
}

// Built once and shared by the tests of all themes, so a row keeps its state in the harness it is
// handed and captures nothing. A new screen is covered by adding a row here.
const std::vector<Screen>& screens() {
  static const std::vector<Screen> all = {
      {"main menu", "levelSelection", [](GameHarness& g) { returningPlayer(g, 1); }, nothing},
      {"main menu, first run", "levelSelection", nothing, nothing},
      {"theme panel", "levelSelection", nothing, [](GameHarness& g) { g.tap("theme"); }},
      {"menu shop", "levelSelection", nothing, [](GameHarness& g) { g.tap("shop"); }},
      {"menu purchase notice", "levelSelection", nothing,
       [](GameHarness& g) {
         g.tap("shop");
         g.tap("Buy3");
       }},
      {"pack panel", "levelSelection", nothing, [](GameHarness& g) { g.tap("levelselection"); }},
      {"fish groups", "levelSelection", [](GameHarness& g) { returningPlayer(g, 8); },
       [](GameHarness& g) {
         g.tap("levelselection");
         g.tap("fish");
       }},
      {"reptile groups", "levelSelection", [](GameHarness& g) { returningPlayer(g, 45); },
       [](GameHarness& g) {
         g.tap("levelselection");
         g.tap("raptile");
       }},
      {"bird groups", "levelSelection", [](GameHarness& g) { returningPlayer(g, 100); },
       [](GameHarness& g) {
         g.tap("levelselection");
         g.tap("bird");
       }},
      {"mammal groups", "levelSelection", [](GameHarness& g) { returningPlayer(g, 200); },
       [](GameHarness& g) {
         g.tap("levelselection");
         g.tap("mammal");
       }},
      {"five level buttons", "levelSelection", [](GameHarness& g) { returningPlayer(g, 3); },
       [](GameHarness& g) { openGroup(g, "fish", "FishGroups/0"); }},
      {"ten level buttons", "levelSelection", [](GameHarness& g) { returningPlayer(g, 25); },
       [](GameHarness& g) { openGroup(g, "raptile", "ReptileGroups/0"); }},
      {"twenty level buttons", "levelSelection", [](GameHarness& g) { returningPlayer(g, 80); },
       [](GameHarness& g) { openGroup(g, "bird", "BirdGroups/0"); }},
      {"ten six-letter level buttons", "levelSelection", [](GameHarness& g) { returningPlayer(g, 185); },
       [](GameHarness& g) { openGroup(g, "mammal", "MammalGroups/1"); }},
      {"main menu after choosing this theme", "levelSelection", nothing,
       [](GameHarness& g) {
         // Moves the stored theme to its neighbour first, so that the tap really changes it. The
         // store counts from 0 and the buttons from 1: for theme 2 the store goes to 3 (or wraps
         // to 0 if 2 is the last) and button "3" brings it back. The steps must end on the theme
         // under test, because failures are reported under its name.
         const int chosen = g.store.getInt("thePrefs");
         g.store.setInt("thePrefs", (chosen + 1) % static_cast<int>(themePalettes().size()));
         g.tap("theme");
         g.tap(std::to_string(chosen + 1));
         g.tap("shop");
       }},
      {"menu loading", "levelSelection", nothing, [](GameHarness& g) { g.object("Loading").setActive(true); }},

      {"level one", "GamePlay", [](GameHarness& g) { onLevel(g, 0); }, nothing},
      {"level one, a word found", "GamePlay", [](GameHarness& g) { onLevel(g, 0); },
       [](GameHarness& g) {
         g.drag("OR");
         g.waitSeconds(0.6);
       }},
      {"level one, mid-drag", "GamePlay", [](GameHarness& g) { onLevel(g, 0); },
       [](GameHarness& g) {
         // Presses on F and moves to O without ever releasing, so the screen is measured with the
         // word still being made. Slots are looked up by letter because the order on the wheel is
         // not fixed here. The frames after each move let the game see the press before the
         // pointer travels on.
         g.pointer().pointerTo(*g.pointer().untakenSlotFor("F"));
         g.pointer().press();
         g.frames(2);
         g.pointer().pointerTo(*g.pointer().untakenSlotFor("O"));
         g.frames(2);
       }},
      {"praise caption", "GamePlay", [](GameHarness& g) { onLevel(g, 0); }, solveLevelOne},
      {"gift level paying its gift", "GamePlay", [](GameHarness& g) { onLevel(g, 4); },
       [](GameHarness& g) {
         g.drag("AT");
         g.drag("EAT");
         g.drag("TEA");
         // Only a few frames, so that the floating gift amount is measured while fully shown and
         // not during its fade.
         g.frames(6);
       }},
      {"hint glow", "GamePlay", [](GameHarness& g) { onLevel(g, 0); }, [](GameHarness& g) { g.tap("HintButton"); }},
      {"six-row level", "GamePlay", [](GameHarness& g) { onLevel(g, 170); },
       [](GameHarness& g) {
         g.drag("ROAD");
         g.waitSeconds(0.6);
       }},
      {"meaning card", "GamePlay", [](GameHarness& g) { onLevel(g, 2); },
       [](GameHarness& g) {
         // The word has to be found before its meaning can be opened.
         g.drag("LOW");
         g.waitSeconds(0.6);
         g.tap("MeaningTaps/#1");
       }},
      {"meaning card on a six-row level", "GamePlay", [](GameHarness& g) { onLevel(g, 170); },
       [](GameHarness& g) {
         g.drag("ABROAD");
         g.waitSeconds(0.6);
         g.tap("MeaningTaps/#8");
       }},
      {"sound and music off", "GamePlay", [](GameHarness& g) { onLevel(g, 0); },
       [](GameHarness& g) {
         g.tap("SoundOnButton");
         g.tap("MusicOnButton");
       }},
      {"pause dialog", "GamePlay", [](GameHarness& g) { onLevel(g, 0); }, [](GameHarness& g) { g.tap("PauseButton"); }},
      {"complete dialog", "GamePlay", [](GameHarness& g) { onLevel(g, 0); },
       [](GameHarness& g) {
         solveLevelOne(g);
         // The dialog follows the last word after a delay. Without this wait the row would measure
         // the praise caption again.
         g.waitSeconds(2.6);
       }},
      {"rate-us dialog", "GamePlay",
       [](GameHarness& g) {
         onLevel(g, 0);
         // With this count stored, the same win also brings up the rate-us dialog, in front of the
         // complete dialog.
         g.store.setInt("ratecounter", 2);
       },
       [](GameHarness& g) {
         solveLevelOne(g);
         g.waitSeconds(2.6);
       }},
      {"game shop", "GamePlay", [](GameHarness& g) { onLevel(g, 0); }, [](GameHarness& g) { g.tap("ShopButton"); }},
      {"game purchase notice", "GamePlay", [](GameHarness& g) { onLevel(g, 0); },
       [](GameHarness& g) {
         g.tap("ShopButton");
         g.tap("Buy1");
       }},
      {"game loading", "GamePlay", [](GameHarness& g) { onLevel(g, 0); },
       [](GameHarness& g) { g.object("Loading").setActive(true); }},

      {"rewards, first visit", "DailyRewardsExampleCanvas", nothing, nothing},
      {"rewards, daily popup", "DailyRewardsExampleCanvas", nothing, [](GameHarness& g) { g.tap("BtnClaim"); }},
      {"rewards, days claimed", "DailyRewardsExampleCanvas", nothing,
       [](GameHarness& g) {
         g.tap("BtnClaim");
         g.tap("RewardPopupClose");
         g.waitSeconds(1.5);
       }},
      {"rewards, hourly ready", "DailyRewardsExampleCanvas",
       [](GameHarness& g) {
         // A time two hours back on the harness's own clock, so the hourly reward is ready
         // whatever the real time is.
         g.store.setString("TimedRewardsTime", (g.clock.now() - TimeSpan::fromHours(2)).formatRoundTrip());
       },
       nothing},
      {"rewards, hourly popup", "DailyRewardsExampleCanvas",
       [](GameHarness& g) {
         g.store.setString("TimedRewardsTime", (g.clock.now() - TimeSpan::fromHours(2)).formatRoundTrip());
       },
       [](GameHarness& g) { g.tap("TimedClaimButton"); }},
      {"rewards, test buttons", "DailyRewardsExampleCanvas", [](GameHarness& g) { g.settings.debugRewards = true; },
       nothing},
  };
  return all;
}

std::string describe(const MeasuredText& t) {
  char line[256];
  std::snprintf(line, sizeof line,
                "\"%s\" %.2f:1 (needs %.1f, %.0f units%s, colour %.2f %.2f %.2f %.2f on %.2f %.2f %.2f)",
                t.text.c_str(), t.contrast, t.required(), t.sizeCanvas, t.bold ? " bold" : "", t.color.r, t.color.g,
                t.color.b, t.color.a, t.worstBackdrop.r, t.worstBackdrop.g, t.worstBackdrop.b);
  return line;
}

// The lowest figures of one theme, for the closing line.
struct Lowest {
  // 21 is the highest ratio the formula can give, black on white, so the first text below it takes
  // its place. A theme with no large text would close with 21.00 and an empty name.
  double small = 21, large = 21;
  std::string smallText, largeText;
  int measured = 0;
};

// The parameter is an index into themePalettes(), the same number the store keeps under thePrefs.
class ReadableThemesTest : public ::testing::TestWithParam<int> {};

// Failing texts are reported with EXPECT and the loop goes on, so one run lists each unreadable
// text of the theme and not just the first.
TEST_P(ReadableThemesTest, EveryTextOnEveryScreenReadsAtAA) {
  const int theme = GetParam();
  TextContrastProbe probe;
  // The probe reports a failed set-up through error(); without a working probe there is nothing to
  // measure, so the test ends here.
  ASSERT_TRUE(probe.error().empty()) << probe.error();
  Lowest lowest;
  for (const Screen& screen : screens()) {
    GameHarness game;
    // Stored before the row's own preparation and before the scene starts, so that the scene is
    // built in this theme.
    game.store.setInt("thePrefs", theme);
    screen.before(game);
    game.start(screen.scene);
    screen.steps(game);
    int measured = 0;
    for (const MeasuredText& t : probe.measure(game.world())) {
      // A text hidden behind something else cannot be read at any contrast, so it is neither
      // judged nor counted.
      if (t.covered) continue;
      ++measured;
      EXPECT_GE(t.contrast, t.required()) << themePalette(theme).name << ", " << screen.name << ": " << describe(t);
      // Small and large texts have different requirements, so their minimums are kept apart. The
      // reference picks the one to update: with lowest.small at 21, a small text at 5.2 replaces
      // it and a later one at 6.0 changes nothing.
      double& low = t.large() ? lowest.large : lowest.small;
      if (t.contrast < low) {
        low = t.contrast;
        (t.large() ? lowest.largeText : lowest.smallText) = std::string(screen.name) + ": \"" + t.text + "\"";
      }
    }
    // Keeps a row from passing with no checks at all, as it would if its screen came up empty or
    // wholly covered.
    EXPECT_GT(measured, 0) << screen.name << " shows some text";
    lowest.measured += measured;
  }
  // Printed on success too, so that a change to a palette shows how much margin is left and which
  // text has the least.
  std::printf("%s: %d texts; lowest small %.2f:1 (%s), lowest large %.2f:1 (%s)\n", themePalette(theme).name.c_str(),
              lowest.measured, lowest.small, lowest.smallText.c_str(), lowest.large, lowest.largeText.c_str());
}

TEST_P(ReadableThemesTest, TheAdvertCardReadsAtAA) {
  const int theme = GetParam();
  TextContrastProbe probe;
  ASSERT_TRUE(probe.error().empty()) << probe.error();
  GameHarness game;
  game.store.setInt("thePrefs", theme);
  game.start("levelSelection");
  LocalAdvertService card;
  // The look is given as a function that reads the stored theme when called. It holds the game by
  // reference, which works because the card, declared later, is destroyed first.
  card.setLook([&game] { return advertLook(themePalette(game.store.getInt("thePrefs"))); });
  game.world().addOverlay(card);
  card.show("rewardedVideo", nullptr);
  // No game frame runs between showing the card and measuring it, so its time is moved on by hand.
  card.update(1.5);
  int measured = 0;
  for (const MeasuredText& t : probe.measure(game.world())) {
    if (t.covered) continue;
    ++measured;
    EXPECT_GE(t.contrast, t.required()) << themePalette(theme).name << ", advert card: " << describe(t);
  }
  // The count takes in each uncovered text of the world and guards against a card that was never
  // drawn.
  EXPECT_GE(measured, 4);
  // The card is destroyed before the game that owns the world, so the world has to let go of it
  // first.
  game.world().removeOverlay(card);
}

// Range leaves out its upper end, so the indices run from 0 to size - 1 and a new palette is
// tested without a change here. The palette's name becomes part of the test's name, so googletest
// needs it to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Themes, ReadableThemesTest, ::testing::Range(0, static_cast<int>(themePalettes().size())),
                         [](const ::testing::TestParamInfo<int>& info) { return themePalettes()[info.param].name; });

// No scene is loaded between the choice and the checks: the menu already on screen has to change
// colour.
TEST(ThemedMenusTest, ChoosingAThemeRecoloursTheMenuAndItsShopAtOnce) {
  GameHarness game;
  game.start("levelSelection");
  // Confirms the start in palette 0; otherwise finding palette 2 below would not show that
  // anything changed.
  ASSERT_EQ(game.object("play").get<Image>()->color, themePalette(0).accent);
  game.tap("theme");
  // The buttons count from 1, so "3" is palette 2.
  game.tap("3");
  EXPECT_EQ(game.object("play").get<Image>()->color, themePalette(2).accent);
  EXPECT_EQ(game.object("play/Text").get<Label>()->color, themePalette(2).onAccent);
  game.tap("shop");
  EXPECT_EQ(game.object("Buy1").get<Image>()->color, themePalette(2).accentDark);
  EXPECT_EQ(game.object("ShopPanel/Card").get<Image>()->color, themePalette(2).panel);
}

// Black on white is (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1. The grey has a
// luminance of about 0.181, so 1.05 / 0.231 is about 4.54, just over the limit for small text.
// White is passed first in some lines and second in another, since the order of the two colours
// must not matter.
TEST(ContrastRatioTest, FollowsTheWcagFormula) {
  EXPECT_NEAR(contrastRatio(Color{1, 1, 1, 1}, Color{0, 0, 0, 1}), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio(Color{1, 1, 1, 1}, Color{1, 1, 1, 1}), 1.0, 1e-9);
  EXPECT_NEAR(contrastRatio(Color::rgb(118, 118, 118), Color{1, 1, 1, 1}), 4.54, 0.01);
  EXPECT_NEAR(contrastRatio(Color{1, 1, 1, 1}, Color::rgb(255, 170, 51)), 1.9, 0.05)
      << "the orange buttons' white text the players saw";
}

}  // namespace
}  // namespace ww::test
#endif
