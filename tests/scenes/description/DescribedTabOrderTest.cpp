// Tab on the page and Tab in the game reach the same buttons in the same order: on every screen,
// the description's tab stops (the dialog's when one is in front, else each group's in turn, the
// enabled ones) are the buttons the keyboard's Tab moves through, as it moves through them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/KeyboardPlay.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

// Follows the rule of the description itself: a dialog in front hides the groups completely, so
// the two are never mixed. Controls that are no tab stop or are disabled are left out, as the
// keyboard passes over them.
std::vector<const GameObject*> describedTabStops(const DescribedScreen& screen) {
  std::vector<const GameObject*> out;
  auto add = [&](const DescribedGroup& g) {
    for (const DescribedControl& c : g.controls)
      if (c.tabStop && c.enabled) out.push_back(c.button.get());
  };
  if (screen.dialog)
    add(*screen.dialog);
  else
    for (const DescribedGroup& g : screen.groups) add(g);
  return out;
}

// Turns the buttons into names so that a failure reads as two orders side by side. The keyboard
// may have no focused button, so null is printed as "(none)".
std::string named(const std::vector<const GameObject*>& objects) {
  std::string out;
  for (const GameObject* o : objects) out += (o ? o->name() : std::string("(none)")) + " ";
  return out;
}

// How to get to a screen from the scene the harness starts in.
struct Screen {
  const char* what;
  std::function<void(GameHarness&)> reach;
};

// The wait lets the game scene load before the first drag; the words then complete the level.
void playLevelOne(GameHarness& game) {
  game.tap("play");
  game.waitSeconds(1);
  for (const char* word : {"OR", "OF", "FOR"}) game.drag(word);
}

const std::vector<Screen> kScreens{
    {"the main menu", [](GameHarness&) {}},
    {"the themes", [](GameHarness& g) { g.tap("theme"); }},
    {"the packs", [](GameHarness& g) { g.tap("levelselection"); }},
    {"a pack's groups, most of them locked",
     [](GameHarness& g) {
       g.tap("levelselection");
       g.tap("fish");
     }},
    {"a group's levels",
     [](GameHarness& g) {
       g.tap("levelselection");
       g.tap("fish");
       g.tap("FishGroups/0");
     }},
    {"the menus' shop", [](GameHarness& g) { g.tap("shop"); }},
    {"a level",
     [](GameHarness& g) {
       g.tap("play");
       g.waitSeconds(1);
     }},
    {"a level with a word found, whose meaning can be shown",
     [](GameHarness& g) {
       // Stored before play is tapped, so that the level opened is the one with OWL.
       g.store.setInt("level", 2);
       g.tap("play");
       g.waitSeconds(1);
       g.drag("OWL");
     }},
    {"the pause dialog",
     [](GameHarness& g) {
       g.tap("play");
       g.waitSeconds(1);
       g.tap("PauseButton");
     }},
    {"the game's shop",
     [](GameHarness& g) {
       g.tap("play");
       g.waitSeconds(1);
       g.tap("ShopButton");
     }},
    {"the level complete dialog",
     [](GameHarness& g) {
       playLevelOne(g);
       g.waitSeconds(2.5);
     }},
    {"the rate-us dialog over the complete dialog",
     [](GameHarness& g) {
       g.store.setInt("ratecounter", 2);
       playLevelOne(g);
       g.waitSeconds(2.5);
       // Without a dialog the next line would read an empty optional; the assertion leaves this
       // lambda before that.
       ASSERT_TRUE(g.screen.current().dialog);
       EXPECT_EQ(g.screen.current().dialog->label, "Rate Wordwheel");
     }},
    {"the reward scene", [](GameHarness& g) { g.loadScene("DailyRewardsExampleCanvas"); }},
    {"the reward popup",
     [](GameHarness& g) {
       g.loadScene("DailyRewardsExampleCanvas");
       g.tap("BtnClaim");
     }},
};

TEST(DescribedTabOrder, OnEveryScreenThePagesTabStopsAreTheButtonsTabReachesInItsOrder) {
  for (const Screen& s : kScreens) {
    GameHarness game;
    KeyboardPlay keyboard;
    std::vector<KeyPress> keys;
    // Hands the waiting keys over once and clears them. Without the clear, a single Tab would be
    // pressed again on each following frame and skip buttons.
    game.betweenFrames = [&](World& world) {
      keyboard.beforeFrame(world, keys);
      keys.clear();
    };
    game.start();
    s.reach(game);
    // Lets panels and dialogs settle, so that the description and the keyboard see the same
    // buttons.
    game.waitSeconds(1);
    const std::vector<const GameObject*> described = describedTabStops(game.screen.current());
    ASSERT_FALSE(described.empty()) << s.what;
    std::vector<const GameObject*> tabbed;
    // One Tab for each described stop, with focus noted after each. For three stops the Tabs must
    // land on the first, second and third.
    for (size_t i = 0; i < described.size(); ++i) {
      keys = {KeyPress::key(KeyPress::Kind::Tab)};
      game.frames(2);
      tabbed.push_back(keyboard.focused());
    }
    EXPECT_EQ(named(tabbed), named(described)) << s.what;
    // One Tab more catches a button the description lacks: with three stops described and four
    // reachable, the fourth Tab would land on the extra one and not on the first.
    keys = {KeyPress::key(KeyPress::Kind::Tab)};
    game.frames(2);
    EXPECT_EQ(keyboard.focused(), described.front()) << s.what << ": Tab goes round to the first again";
  }
}

}  // namespace
}  // namespace ww::test
