/*
 * Checks what the menu scene does with stored values when it starts: the defaults for a fresh
 * store, and the handling of unlock, theme and music values at and beyond their limits. Most tests
 * write the store first, start or restart the scene, and then read back both the store and the
 * shown objects. The first test builds a Program by hand instead, because it needs a store that
 * records its writes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/Program.h"
#include "backends/headless/HeadlessServices.h"
#include "platform/MemoryStore.h"
#include "platform/SoundPlayer.h"
#include "platform/World.h"
#include "scenes/LevelSelectionFixture.h"
#include "scenes/SceneKit.h"

namespace ww::test {
namespace {

// A store that remembers the order of integer writes.
class WriteOrderStore : public MemoryStore {
 public:
  // Records first and then passes the value on, so the game still reads back what it wrote.
  void setInt(const std::string& key, int value) override {
    writes.push_back(key + "=" + std::to_string(value));
    MemoryStore::setInt(key, value);
  }
  std::vector<std::string> writes;
};

TEST(LevelSelectionFirstRun, AFreshStoreGetsTheDefaultsInOrderOnTheFirstFrame) {
  HeadlessServices services;
  WriteOrderStore store;
  Program program(services);
  program.useStore(store);
  std::string error;
  ASSERT_TRUE(program.start(error)) << error;
  EXPECT_TRUE(store.writes.empty()) << "nothing is written before the first frame";
  program.runFrame(1.0 / 60);
  // The full list is compared, so an extra, repeated or reordered write fails. OneTime is the mark
  // that keeps later starts from writing the defaults again.
  EXPECT_EQ(store.writes, (std::vector<std::string>{"giftcnt=4", "OneTime=1", "Coins=60", "unlock=1", "unpaprefs=0"}));
}

using LevelSelectionStart = LevelSelectionTest;

TEST_F(LevelSelectionStart, AFreshStoreShowsSixtyCoinsThemeZeroAndHidesLoading) {
  game.start();
  EXPECT_EQ(game.text("CoinsText"), "60");
  EXPECT_EQ(controller().unlockedLevels, 1);
  EXPECT_TRUE(game.active("Theme1"));
  EXPECT_TRUE(game.active("MainMenu"));
  EXPECT_FALSE(game.active("Loading"));
  for (const char* hidden : {"ThemePanel", "ShopPanel", "LevelSelectionPanel"})
    EXPECT_FALSE(game.active(hidden)) << hidden;
  EXPECT_EQ(game.audio.music(), "MenuMusic");
  EXPECT_FALSE(game.audio.musicMuted());
}

TEST_F(LevelSelectionStart, ASecondVisitKeepsTheCoinsAndWritesNoDefaults) {
  game.store.setInt("OneTime", 1);
  game.store.setInt("Coins", 15);
  game.start();
  EXPECT_EQ(game.text("CoinsText"), "15");
  EXPECT_EQ(game.store.getInt("Coins"), 15);
  // The key was never stored here, so its absence shows that the defaults were skipped.
  EXPECT_FALSE(game.store.hasKey("giftcnt"));
  game.restart();
  EXPECT_EQ(game.text("CoinsText"), "15");
}

TEST_F(LevelSelectionStart, MusicSetToOneStartsTheMenuMusicMuted) {
  game.store.setInt("music", 1);
  game.start();
  EXPECT_TRUE(game.object("UIController").get<SoundPlayer>()->mute);
  EXPECT_TRUE(game.audio.musicMuted());
}

struct PackCase {
  int unlocked;
  int pack;  // -1: not written
};

TEST_F(LevelSelectionStart, TheUnlockedPackIsWrittenFromUnlockAtTheBandEdges) {
  // The bands are 1 to 19, 20 to 69, 70 to 169 and 170 to 254 for packs 0 to 3. From 255 on
  // nothing is written.
  const PackCase cases[] = {{1, 0}, {19, 0}, {20, 1}, {69, 1}, {70, 2}, {169, 2}, {170, 3}, {254, 3}, {255, -1},
                            {INT_MAX, -1}};
  for (const auto& c : cases) {
    // Removes the value left by the previous pass, which would otherwise hide a missing write.
    game.store.deleteKey("unpaprefs");
    game.store.setInt("OneTime", 1);
    game.store.setInt("unlock", c.unlocked);
    game.restart();
    if (c.pack < 0)
      EXPECT_FALSE(game.store.hasKey("unpaprefs")) << "unlock " << c.unlocked;
    else
      EXPECT_EQ(game.store.getInt("unpaprefs"), c.pack) << "unlock " << c.unlocked;
    EXPECT_EQ(game.store.getInt("unlock"), c.unlocked) << "unlock is never lowered";
  }
}

TEST_F(LevelSelectionStart, ANegativeUnlockIsRepairedToOneWithAWarning) {
  startWithUnlocked(-7);
  EXPECT_EQ(game.store.getInt("unlock"), 1);
  EXPECT_EQ(controller().unlockedLevels, 1);
  EXPECT_TRUE(game.log.contains("stored unlock -7 is below 1; using 1"));
  EXPECT_TRUE(enabled("FishGroups/0"));
}

// INT_MAX + 1 would overflow, so the comparison of level and unlock must not add to the stored
// value.
TEST_F(LevelSelectionStart, TheLargestUnlockOpensEveryLevelWithoutOverflow) {
  startWithUnlocked(INT_MAX);
  openGroup("mammal", "MammalGroups", 4);
  for (int n = 1; n <= 20; ++n) EXPECT_TRUE(enabled("LevelButtons20/" + std::to_string(n))) << "button " << n;
}

TEST_F(LevelSelectionStart, AStoredThemeOutsideTheThemesShowsThemeZero) {
  // Tries one below the first theme, one past the last, and the largest int. Theme1 is the object
  // of theme 0 in this scene.
  for (int stored : {-1, static_cast<int>(themePalettes().size()), INT_MAX}) {
    game.store.setInt("thePrefs", stored);
    game.restart();
    EXPECT_TRUE(game.active("Theme1")) << "thePrefs " << stored;
    EXPECT_TRUE(game.object("LevelTheme1").activeSelf()) << "thePrefs " << stored;
    EXPECT_TRUE(game.log.contains("stored theme " + std::to_string(stored) + " does not exist; showing theme 0"));
    EXPECT_EQ(game.store.getInt("thePrefs"), stored) << "the stored value is left as it is";
  }
}

}  // namespace
}  // namespace ww::test
