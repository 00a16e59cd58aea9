// The menus and the reward scene told in words, through the real scenes and the real pointer: each
// panel a group under its title with its buttons in reading order, a locked group or level said
// locked (and shown but not pressable), the theme in use, the levels done and to play next, the
// calendar's days, the waits, the dialogs in front; coins gained are said.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameHarness.h"

namespace ww::test {
namespace {

// Drives the real menu and reward scenes through the harness, by taps on named objects or by
// loading a scene, and compares the words of the described screen with fixed lists. Store values
// must be written before start for a scene to open with them. After each tap a few frames run, and
// only then is the current description read. The helper here folds name and enabled state into one
// string, so one list comparison checks order, wording and pressability together.
std::vector<std::string> names(const std::vector<DescribedControl>& controls) {
  std::vector<std::string> out;
  for (const DescribedControl& c : controls) out.push_back(c.name + (c.enabled ? "" : " (disabled)"));
  return out;
}

// Runs one table through the same steps: open a panel by its taps, then compare the single group's
// label, lines and controls. Every case gets a new harness, so no case inherits the panel or store
// of the one before.
TEST(DescribedMenus, EachPanelIsAGroupUnderItsTitleWithItsButtonsInReadingOrder) {
  struct Case {
    const char* what;
    // Object names tapped in order from the main menu; empty means the main menu itself is
    // described.
    std::vector<std::string> taps;
    std::string label;
    std::vector<std::string> lines;
    std::vector<std::string> controls;
  };
  const std::vector<Case> cases{
      {"the main menu",
       {},
       "Main menu",
       {"Find the words in the wheel", "60 coins"},
       {"Play", "Levels", "Themes", "Shop", "Daily reward"}},
      {"the themes, the one in use pressed",
       {"theme"},
       "Choose a theme",
       {},
       {"Lagoon theme", "Meadow theme", "Dusk theme", "Ember theme", "Back"}},
      {"the packs",
       {"levelselection"},
       "Choose a pack",
       {},
       {"Fish, levels 1-20, 3-letter wheels", "Reptiles, levels 21-70, 4-letter wheels",
        "Birds, levels 71-170, 5-letter wheels", "Mammals, levels 171-250, 6-letter wheels", "Back"}},
      {"a pack's groups, locked but the first",
       {"levelselection", "fish"},
       "Fish, levels 1-20",
       {"Pick a group of levels"},
       {"Levels 1-5", "Levels 6-10, locked (disabled)", "Levels 11-15, locked (disabled)",
        "Levels 16-20, locked (disabled)", "Back"}},
  };
  for (const Case& c : cases) {
    GameHarness game;
    game.start();
    for (const std::string& tap : c.taps) game.tap(tap);
    game.frames(2);
    const DescribedScreen& screen = game.screen.current();
    EXPECT_EQ(screen.title, "Wordwheel") << c.what;
    // An assertion that stops the test, because the checks below index group 0.
    ASSERT_EQ(screen.groups.size(), 1u) << c.what;
    EXPECT_EQ(screen.groups[0].label, c.label) << c.what;
    EXPECT_EQ(screen.groups[0].lines, c.lines) << c.what;
    EXPECT_EQ(names(screen.groups[0].controls), c.controls) << c.what;
    EXPECT_FALSE(screen.dialog) << c.what;
  }
}

TEST(DescribedMenus, TheThemeInUseIsPressedAndFollowsTheChoice) {
  GameHarness game;
  game.start();
  game.tap("theme");
  game.frames(2);
  // Collects the pressed states in control order. A control whose state is unset, such as Back,
  // adds nothing, so the panel's five controls give four values, and index 0 is the Lagoon theme.
  auto states = [&] {
    std::vector<bool> on;
    for (const DescribedControl& c : game.screen.current().groups[0].controls)
      if (c.on) on.push_back(*c.on);
    return on;
  };
  EXPECT_EQ(states(), (std::vector<bool>{true, false, false, false}));
  // After this choice the theme button is tapped again to bring the panel up for reading. The
  // pressed state has moved from index 0 to index 2, the Dusk theme, and the other three are
  // false: exactly one theme is ever in use.
  game.tap("ThemePanel/3");
  game.tap("theme");
  game.frames(2);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, true, false}));
}

TEST(DescribedMenus, LevelButtonsSayTheirLettersAndWhetherTheyAreDoneNextOrLocked) {
  GameHarness game;
  game.store.setInt("OneTime", 1);
  // With unlock at 3, the levels below it (1 and 2) read as completed, level 3 as the one to play
  // next and level 4 as locked. It is set before start so that the panel is built from it.
  game.store.setInt("unlock", 3);
  game.start();
  game.tap("levelselection");
  game.tap("fish");
  game.tap("FishGroups/0");
  game.frames(2);
  const std::vector<std::string> levels = names(game.screen.current().groups[0].controls);
  // Five level buttons and Back. The size is asserted first because the lines below index up to 5.
  ASSERT_EQ(levels.size(), 6u);
  EXPECT_EQ(levels[0], "Level 1, letters F O R, completed");
  EXPECT_EQ(levels[1], "Level 2, letters G Y M, completed");
  EXPECT_EQ(levels[2], "Level 3, letters O W L, to play next");
  EXPECT_EQ(levels[3], "Level 4, letters A I M, locked (disabled)");
  EXPECT_EQ(levels[5], "Back");
}

TEST(DescribedMenus, TheShopIsADialogAndItsFreeCoinsAreSaid) {
  GameHarness game;
  game.start();
  game.tap("shop");
  game.frames(2);
  const DescribedScreen& screen = game.screen.current();
  // The dialog is optional and is dereferenced from here on, so the test has to stop if it is
  // unset.
  ASSERT_TRUE(screen.dialog);
  EXPECT_EQ(screen.dialog->label, "Shop");
  EXPECT_EQ(names(screen.dialog->controls),
            (std::vector<std::string>{"Free 200 coins, after a short tip", "Buy 240 coins", "Buy 720 coins",
                                      "Buy 1340 coins", "Buy 2940 coins", "Buy 6240 coins", "Close"}));
  // The menu's group is still described while the shop is up, but with an empty control list.
  EXPECT_TRUE(screen.groups[0].controls.empty()) << "the menu behind the shop cannot be reached";
  // Takes whatever was announced while the shop opened, so that the comparison at the end sees the
  // gain alone.
  game.screen.takeAnnouncements();
  game.tap("FreeCoinsButton");
  game.waitSeconds(1);
  // The default balance of 60 plus the 200 free coins gives 260; both the gain and the new total
  // are in one announcement.
  EXPECT_EQ(game.screen.takeAnnouncements(), std::vector<std::string>{"200 coins gained, 260 coins now"});
}

// Reads the reward scene twice, before and after claiming day 1, on a fresh store: the calendar is
// ready at once, while the hourly bonus still has its first hour to wait.
TEST(DescribedRewards, TheCalendarTheHourlyBonusAndWhatAClaimPaid) {
  GameHarness game;
  game.start();
  game.loadScene("DailyRewardsExampleCanvas");
  game.frames(2);
  const DescribedScreen& screen = game.screen.current();
  EXPECT_EQ(screen.title, "Rewards");
  // Group 0 holds the balance and Back, group 1 the calendar and group 2 the hourly bonus; the
  // checks below rely on that order.
  ASSERT_EQ(screen.groups.size(), 3u) << "the test buttons show only with --debug-rewards";
  EXPECT_EQ(screen.groups[0].lines, std::vector<std::string>{"60 coins"});
  EXPECT_EQ(names(screen.groups[0].controls), std::vector<std::string>{"Back"});
  EXPECT_EQ(screen.groups[1].label, "Daily reward");
  EXPECT_EQ(screen.groups[1].lines,
            (std::vector<std::string>{"Day 1: 10 coins, ready to claim", "Day 2: 20 coins", "Day 3: 30 coins",
                                      "Day 4: 50 coins", "Day 5: 75 coins", "Day 6: 100 coins", "Day 7: 150 coins"}));
  EXPECT_EQ(names(screen.groups[1].controls), std::vector<std::string>{"Claim"});
  EXPECT_EQ(screen.groups[2].label, "Hourly bonus");
  ASSERT_EQ(screen.groups[2].lines.size(), 1u);
  // Only hours and minutes are compared. The countdown has already run for a few frames, so the
  // seconds depend on how many frames have passed.
  EXPECT_TRUE(screen.groups[2].lines[0].starts_with("Next bonus in 00:59:")) << screen.groups[2].lines[0];
  EXPECT_EQ(names(screen.groups[2].controls), std::vector<std::string>{"Claim 25 (disabled)"});

  game.screen.takeAnnouncements();
  game.tap("BtnClaim");
  game.waitSeconds(1);
  // The description is fetched again after the claim rather than read through the reference taken
  // before it.
  const DescribedScreen& after = game.screen.current();
  ASSERT_TRUE(after.dialog);
  EXPECT_EQ(after.dialog->label, "Daily Reward");
  EXPECT_EQ(after.dialog->lines, std::vector<std::string>{"You got 10 coins!"});
  EXPECT_EQ(names(after.dialog->controls), std::vector<std::string>{"OK"});
  EXPECT_EQ(after.groups[1].lines.front(), "Day 1: 10 coins, claimed");
  // The claim adds the wait for the next reward as the calendar's last line. About a second after
  // the claim a 24-hour wait reads 23:59 and some seconds, so the seconds are left out here too.
  EXPECT_TRUE(after.groups[1].lines.back().starts_with("Next reward in 23:59:")) << after.groups[1].lines.back();
  EXPECT_EQ(game.screen.takeAnnouncements(), std::vector<std::string>{"10 coins gained, 70 coins now"});
}

TEST(DescribedRewards, TheHourlyBonusOnceItsHourIsOver) {
  GameHarness game;
  // Puts the last hourly claim two hours before the harness clock's present, which is past the
  // one-hour wait. It is written before start, in the round-trip text form, so the scene finds the
  // bonus due when it loads.
  game.store.setString("TimedRewardsTime", (game.clock.now() - TimeSpan::fromHours(2)).formatRoundTrip());
  game.start();
  game.loadScene("DailyRewardsExampleCanvas");
  game.frames(2);
  const DescribedGroup& hourly = game.screen.current().groups[2];
  EXPECT_EQ(hourly.lines, std::vector<std::string>{"Ready"});
  EXPECT_EQ(names(hourly.controls), std::vector<std::string>{"Claim 25"});
}

}  // namespace
}  // namespace ww::test
