/*
 * Walks the level selection from pack to group to level button and checks which buttons are open,
 * what they show and what a tap stores. Levels count from 0, and a level is open when its number
 * is below the stored unlock value. The panels with 5, 10 and 20 buttons are shared between
 * groups, so their circles and locks have to be set anew each time a group opens. The fixture's
 * openPack and openGroup do the tapping, which only works from the main menu with the needed group
 * unlocked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/LevelCatalogue.h"
#include "platform/Label.h"
#include "scenes/LevelSelectionFixture.h"

namespace ww::test {
namespace {

using LevelSelectionLevels = LevelSelectionTest;

// The letters of the circles shown on a level button, as one word.
std::string circleWord(GameObject& button) {
  // Groups that are switched off are skipped, so a group left on by mistake adds its letters to
  // the word. A button without an Image child gives a marker text, which cannot be confused with
  // an empty word.
  std::string word;
  GameObject* image = button.findChild("Image");
  if (!image) return "<no Image>";
  for (size_t g = 0; g < image->childCount(); ++g) {
    GameObject* group = image->child(g);
    if (!group->activeSelf()) continue;
    for (Label* label : group->getInChildren<Label>()) word += label->text;
  }
  return word;
}

// Gives names rather than a count, so a failure tells which group was left on. Without an Image
// child the list is empty.
std::vector<std::string> shownCircleGroups(GameObject& button) {
  std::vector<std::string> shown;
  GameObject* image = button.findChild("Image");
  for (size_t g = 0; image && g < image->childCount(); ++g)
    if (image->child(g)->activeSelf()) shown.push_back(image->child(g)->name());
  return shown;
}

TEST_F(LevelSelectionLevels, EveryGroupButtonStartsClosedAndTheFirstFrameOpensTheReachedOnes) {
  struct Case {
    int unlocked;
    std::vector<int> open;  // fish, reptiles, birds, mammals
  };
  // Each row gives the number of open groups per pack. With unlock 21, all four fish groups are
  // open and the first reptile group joins them, while at 20 no reptile group is open yet.
  const std::vector<Case> cases = {
      {1, {1, 0, 0, 0}},   {4, {1, 0, 0, 0}},   {5, {2, 0, 0, 0}},   {11, {3, 0, 0, 0}},  {16, {4, 0, 0, 0}},
      {20, {4, 0, 0, 0}},  {21, {4, 1, 0, 0}},  {61, {4, 5, 0, 0}},  {71, {4, 5, 1, 0}},  {151, {4, 5, 5, 0}},
      {171, {4, 5, 5, 1}}, {181, {4, 5, 5, 2}}, {230, {4, 5, 5, 4}}, {231, {4, 5, 5, 5}},
  };
  const char* lists[] = {"FishGroups", "ReptileGroups", "BirdGroups", "MammalGroups"};
  for (const auto& c : cases) {
    game.store.setInt("OneTime", 1);
    game.store.setInt("unlock", c.unlocked);
    game.restart();
    for (size_t p = 0; p < 4; ++p) {
      // Fish has four groups and the other packs five.
      const int groups = p == 0 ? 4 : 5;
      for (int j = 0; j < groups; ++j) {
        const std::string path = std::string(lists[p]) + "/" + std::to_string(j);
        // Groups open from the front, so a count of 2 means groups 0 and 1. The button state, its
        // colour and its lock must all tell the same.
        const bool open = j < c.open[p];
        EXPECT_EQ(enabled(path), open) << "unlock " << c.unlocked << " " << path;
        EXPECT_EQ(color(path), open ? Color::white() : Color::red()) << "unlock " << c.unlocked << " " << path;
        EXPECT_EQ(game.object(path + "/Lock").activeSelf(), !open) << "unlock " << c.unlocked << " " << path;
      }
    }
  }
}

TEST_F(LevelSelectionLevels, APackButtonShowsItsGroupListInPlaceOfThePackPanel) {
  game.start();
  openPack("bird");
  EXPECT_FALSE(game.active("PackPanel"));
  EXPECT_TRUE(game.active("BirdGroups"));
  game.tap("birdsback");
  EXPECT_FALSE(game.active("BirdGroups"));
  EXPECT_TRUE(game.active("PackPanel"));
}

TEST_F(LevelSelectionLevels, ALockedGroupButtonCannotBeOpened) {
  game.start();
  openPack("fish");
  game.tap("FishGroups/1");
  EXPECT_TRUE(game.active("FishGroups"));
  EXPECT_FALSE(game.active("Levels5Panel"));
}

TEST_F(LevelSelectionLevels, OnAFreshStoreOnlyTheFirstFishLevelIsOpenAndEachButtonSpellsItsWord) {
  game.start();
  openGroup("fish", "FishGroups", 0);
  EXPECT_FALSE(game.active("FishGroups"));
  EXPECT_TRUE(game.active("Levels5Panel"));
  EXPECT_EQ(game.text("Levels5Panel/Title"), "Fish \u00b7 levels 1-5");
  const std::vector<std::string> words = {"FOR", "GYM", "OWL", "AIM", "TEA"};
  for (int n = 1; n <= 5; ++n) {
    const std::string path = "LevelButtons5/" + std::to_string(n);
    // With unlock 1 only level 0 is open, which is button 1.
    const bool open = n == 1;
    EXPECT_EQ(enabled(path), open) << path;
    EXPECT_EQ(color(path), open ? Color::white() : Color::red()) << path;
    EXPECT_EQ(game.object(path + "/Lock").activeSelf(), !open) << path;
    EXPECT_EQ(circleWord(game.object(path)), words[static_cast<size_t>(n - 1)]) << path;
    EXPECT_EQ(shownCircleGroups(game.object(path)), std::vector<std::string>{"Image3"}) << path;
  }
}

// The group's first button is level 5. Unlock 5 opens the group but not that level, as 5 is not
// below 5; unlock 6 opens button 1 alone.
TEST_F(LevelSelectionLevels, TheSecondFishGroupOpensAtFiveWithAllItsLevelsStillLocked) {
  for (int unlocked : {5, 6}) {
    game.store.setInt("OneTime", 1);
    game.store.setInt("unlock", unlocked);
    game.restart();
    openGroup("fish", "FishGroups", 1);
    ASSERT_TRUE(game.active("Levels5Panel")) << "unlock " << unlocked;
    EXPECT_EQ(enabled("LevelButtons5/1"), unlocked == 6) << "level 5 with unlock " << unlocked;
    for (int n = 2; n <= 5; ++n) EXPECT_FALSE(enabled("LevelButtons5/" + std::to_string(n))) << n;
  }
}

TEST_F(LevelSelectionLevels, TheFirstReptileGroupShowsFourCirclesPerButton) {
  // The first reptile level is 20, so 21 is the lowest unlock value that opens it.
  startWithUnlocked(21);
  openGroup("raptile", "ReptileGroups", 0);
  EXPECT_TRUE(game.active("Levels10Panel"));
  EXPECT_EQ(circleWord(game.object("LevelButtons10/1")), "LOVE");
  EXPECT_TRUE(enabled("LevelButtons10/1"));
  for (int n = 2; n <= 10; ++n) {
    EXPECT_FALSE(enabled("LevelButtons10/" + std::to_string(n))) << n;
    EXPECT_EQ(color("LevelButtons10/" + std::to_string(n)), Color::red()) << n;
  }
}

TEST_F(LevelSelectionLevels, ASharedPanelShowsOnlyThePackOwnCirclesAfterItsBackButton) {
  startWithUnlocked(251);
  openGroup("mammal", "MammalGroups", 1);
  ASSERT_TRUE(game.active("Levels10Panel"));
  for (int n = 1; n <= 10; ++n) {
    GameObject& button = game.object("LevelButtons10/" + std::to_string(n));
    EXPECT_EQ(shownCircleGroups(button), std::vector<std::string>{"Image6"}) << n;
    // This group starts at level 180, so button n stands for level 179 + n and button 10 for level
    // 189.
    EXPECT_EQ(circleWord(button), LevelCatalogue::record(179 + n)->circleText) << "level " << 179 + n;
  }
  game.tap("10buttonsback");
  EXPECT_FALSE(game.active("Levels10Panel"));
  EXPECT_TRUE(game.active("PackPanel")) << "a level panel goes back to the packs, not the group list";
  // The back button has to clear the circles. The reptile group opened next uses the same ten
  // buttons, and an Image6 left on would show beside its Image4.
  for (int n = 1; n <= 10; ++n)
    EXPECT_TRUE(shownCircleGroups(game.object("LevelButtons10/" + std::to_string(n))).empty()) << n;

  game.tap("raptile");
  game.tap("ReptileGroups/0");
  for (int n = 1; n <= 10; ++n)
    EXPECT_EQ(shownCircleGroups(game.object("LevelButtons10/" + std::to_string(n))),
              std::vector<std::string>{"Image4"})
        << n;
}

TEST_F(LevelSelectionLevels, TheLastMammalGroupIsAllOpenWhenEveryLevelIsUnlocked) {
  startWithUnlocked(251);
  openGroup("mammal", "MammalGroups", 4);
  ASSERT_TRUE(game.active("Levels20Panel"));
  // levelToLoad holds the first level of the opened group. Its twenty buttons cover levels 230 to
  // 249, all below the unlock value of 251.
  EXPECT_EQ(controller().levelToLoad, 230);
  for (int n = 1; n <= 20; ++n) {
    const std::string path = "LevelButtons20/" + std::to_string(n);
    EXPECT_TRUE(enabled(path)) << path;
    EXPECT_EQ(color(path), Color::white()) << path;
    EXPECT_EQ(shownCircleGroups(game.object(path)), std::vector<std::string>{"Image6"}) << path;
  }
}

TEST_F(LevelSelectionLevels, ALevelButtonStoresItsLevelAndStartsIt) {
  startWithUnlocked(16);
  openGroup("fish", "FishGroups", 2);
  game.tap("LevelButtons5/3");
  // The third fish group starts at level 10, so its button 3 is level 12. laloleprefs gets the
  // number one higher.
  EXPECT_EQ(game.store.getInt("level"), 12);
  EXPECT_EQ(game.store.getInt("laloleprefs"), 13);
  EXPECT_EQ(game.world().sceneName(), "GamePlay");
}

TEST_F(LevelSelectionLevels, ALockedLevelButtonStaysOnTheMenuEvenWhenCalledDirectly) {
  game.start();
  openGroup("fish", "FishGroups", 0);
  game.tap("LevelButtons5/2");
  EXPECT_FALSE(game.store.hasKey("level"));
  // A direct call goes past the disabled Button, so the handler has to check the lock by itself.
  controller().levelButtonPanelClick(game.object("LevelButtons5/2"));
  // A scene switch happens at the end of a frame, so frames must run before the scene name proves
  // anything.
  game.frames(2);
  EXPECT_FALSE(game.store.hasKey("level"));
  EXPECT_EQ(game.world().sceneName(), "levelSelection");
}

TEST_F(LevelSelectionLevels, LevelButtonsAreCaptionedWithTheirNumberWhenTheirPanelFirstShows) {
  startWithUnlocked(251);
  openGroup("bird", "BirdGroups", 0);
  // The caption is the button's number within its panel, not the level: the first bird button
  // reads "Level 1" although it starts level 70.
  for (int n = 1; n <= 20; ++n)
    EXPECT_EQ(game.text("LevelButtons20/" + std::to_string(n)), "Level " + std::to_string(n)) << n;
  game.tap("20buttonsback");
  game.tap("fish");
  game.tap("FishGroups/0");
  EXPECT_EQ(game.text("LevelButtons5/5"), "Level 5");
}

TEST_F(LevelSelectionLevels, NamesThatAreNoPackOrGroupLeaveThePanelsAsTheyAre) {
  game.start();
  openPack("fish");
  // "7" is a number but names no group of either pack, so the handlers must reject it before they
  // close the list or open a level panel.
  GameObject& stray = game.world().create("7");
  controller().fishPackSubPanelButtonClick(stray);
  controller().MammalPackSubPanelButtonClick(stray);
  EXPECT_TRUE(game.active("FishGroups"));
  EXPECT_FALSE(game.active("Levels5Panel"));
  game.tap("fishback");
  stray.setName("whale");
  controller().packsButtonClick(stray);
  EXPECT_TRUE(game.active("PackPanel"));
}

TEST_F(LevelSelectionLevels, DisplayWordsOutsideTheCatalogueRepeatTheLastOne) {
  game.start();
  auto& ui = controller();
  // The order of these calls matters. At -1 no word has been fetched yet, so the result is empty;
  // level 0 then sets FOR, and 250 gives that same word again.
  EXPECT_EQ(ui.fetchingLevelCirclesTextData(-1), "");
  EXPECT_EQ(ui.fetchingLevelCirclesTextData(0), "FOR");
  EXPECT_EQ(ui.fetchingLevelCirclesTextData(250), "FOR");
  EXPECT_EQ(ui.levelTextCircleDataString, "FOR");
}

}  // namespace
}  // namespace ww::test
