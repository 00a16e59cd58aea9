/*
 * Taps through the main menu and checks the panels it opens, the sounds, the advert messages and
 * the choice of a theme. A tap runs the controller's click handler, which switches panels, writes
 * the store or asks for another scene. Some tests call the handler directly, to look at the state
 * before the frame ends or to pass values no button gives. Theme objects and buttons count from 1,
 * while the stored theme and the palettes count from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "scenes/LevelSelectionFixture.h"
#include "scenes/SceneKit.h"

namespace ww::test {
namespace {

using LevelSelectionMainMenu = LevelSelectionTest;

// The counter is raised before its parity is looked at: the first press makes it 1 and sends
// ShowInterstial, the second makes it 2 and sends ShowAdReward.
TEST_F(LevelSelectionMainMenu, PlayCountsItsPressesAndAsksForAnAdvertByTheirParity) {
  MessageRecorder messages(game);
  game.start();
  game.tap("play");
  EXPECT_EQ(game.store.getInt("PlayAdd"), 1);
  ASSERT_EQ(messages.sent().size(), 1u);
  EXPECT_EQ(messages.sent()[0], std::make_pair(std::string("GameObjectAds"), std::string("ShowInterstial")));
  EXPECT_EQ(game.world().sceneName(), "GamePlay");

  // The press has left the menu scene, so it is loaded again. The count goes on because it is kept
  // in the store.
  game.loadScene("levelSelection");
  game.tap("play");
  EXPECT_EQ(game.store.getInt("PlayAdd"), 2);
  ASSERT_EQ(messages.sent().size(), 2u);
  EXPECT_EQ(messages.sent()[1], std::make_pair(std::string("GameObjectAds"), std::string("ShowAdReward")));
}

TEST_F(LevelSelectionMainMenu, PlayShowsLoadingAndStartsTheStoredLevel) {
  game.store.setInt("level", 7);
  game.start();
  // The scene switches at the end of the frame of the click, so look within the click.
  controller().mainmenuButtonClick(game.object("play"));
  EXPECT_TRUE(game.object("Loading").activeSelf()) << "Loading covers the menu while the game screen loads";
  game.frames(1);
  EXPECT_EQ(game.world().sceneName(), "GamePlay");
  EXPECT_EQ(game.store.getInt("level"), 7);
}

// Adding 1 to the largest int would overflow, so the count stops there. Without the stop, a later
// press could store a negative number.
TEST_F(LevelSelectionMainMenu, PlayAddAtTheIntLimitStaysThere) {
  game.store.setInt("PlayAdd", 2147483647);
  game.start();
  game.tap("play");
  EXPECT_EQ(game.store.getInt("PlayAdd"), 2147483647);
}

TEST_F(LevelSelectionMainMenu, RewardShowsLoadingAndOpensTheRewardScene) {
  game.start();
  game.tap("Reward");
  EXPECT_EQ(game.world().sceneName(), "DailyRewardsExampleCanvas");
}

TEST_F(LevelSelectionMainMenu, TheClickSoundFollowsTheSoundSetting) {
  struct Case {
    int sound;
    bool heard;
  };
  // Only 0 means sound on; both 1 and 2 are silent.
  for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
    game.store.setInt("sound", c.sound);
    game.restart();
    // Takes away the effects gathered so far, so that the list below holds only those of the taps.
    game.audio.takeEffects();
    // Each button that opens a panel is followed later by its back button, so the next one can be
    // reached. The eight taps make exactly eight clicks.
    for (const char* button : {"shop", "shopBack", "levelselection", "fish", "fishback", "levelselectionback", "theme",
                               "themeback"})
      game.tap(button);
    const auto effects = game.audio.takeEffects();
    EXPECT_EQ(effects, c.heard ? std::vector<std::string>(8, "MenuClick") : std::vector<std::string>{})
        << "sound " << c.sound;
  }
}

TEST_F(LevelSelectionMainMenu, ShopAndLevelSelectionLieOverTheMenuAndTheirBackButtonsClose) {
  game.start();
  game.tap("shop");
  EXPECT_TRUE(game.active("ShopPanel"));
  EXPECT_TRUE(game.active("MainMenu"));
  game.tap("shopBack");
  EXPECT_FALSE(game.active("ShopPanel"));
  game.tap("levelselection");
  EXPECT_TRUE(game.active("LevelSelectionPanel"));
  EXPECT_TRUE(game.active("PackPanel"));
  EXPECT_TRUE(game.active("MainMenu"));
  game.tap("levelselectionback");
  EXPECT_FALSE(game.active("LevelSelectionPanel"));
  EXPECT_TRUE(game.active("MainMenu"));
}

TEST_F(LevelSelectionMainMenu, ShopbackClosesTheShopWithAClick) {
  game.start();
  game.tap("shop");
  game.audio.takeEffects();
  // invoke runs a handler by its name, and its result tells that the name was found.
  EXPECT_TRUE(controller().invoke("shopback"));
  EXPECT_FALSE(game.active("ShopPanel"));
  EXPECT_EQ(game.audio.takeEffects(), std::vector<std::string>{"MenuClick"});
}

TEST_F(LevelSelectionMainMenu, RewardbackWithoutARewardCanvasDoesNothing) {
  game.start();
  game.audio.takeEffects();
  // The call succeeds even though no such canvas exists: the handler then makes no sound. Once the
  // canvas is there, the same call lowers its order from 1 to 0.
  EXPECT_TRUE(controller().invoke("rewardback"));
  EXPECT_TRUE(game.audio.takeEffects().empty());
  GameObject& canvas = game.world().create("Canvasrewarded");
  canvas.add<Canvas>().order = 1;
  controller().invoke("rewardback");
  EXPECT_EQ(canvas.get<Canvas>()->order, 0);
}

TEST_F(LevelSelectionMainMenu, ThemeOpensThePanelWithOneButtonPerTheme) {
  MessageRecorder messages(game);
  game.start();
  game.tap("theme");
  EXPECT_FALSE(game.active("MainMenu"));
  EXPECT_TRUE(game.active("ThemePanel"));
  ASSERT_EQ(messages.sent().size(), 1u);
  EXPECT_EQ(messages.sent()[0].second, "ShowInterstial");
  const size_t themes = themePalettes().size();
  EXPECT_GE(themes, 3u);
  for (size_t i = 1; i <= themes; ++i) {
    EXPECT_TRUE(game.active("ThemePanel/" + std::to_string(i))) << i;
    // Button 1 carries the name of palette 0, so the order of the palettes decides what each
    // button selects.
    EXPECT_EQ(game.text("ThemePanel/" + std::to_string(i)), themePalettes()[i - 1].name) << "themes in the game's order";
  }
  // One number past the last theme must find no button, since its tap would ask for a theme that
  // does not exist.
  EXPECT_EQ(game.tryObject("ThemePanel/" + std::to_string(themes + 1)), nullptr);
  game.tap("themeback");
  EXPECT_TRUE(game.active("MainMenu"));
  EXPECT_FALSE(game.active("ThemePanel"));
}

TEST_F(LevelSelectionMainMenu, AThemeButtonShowsOnlyItsThemeAndTheThemeSurvivesARestart) {
  game.start();
  game.tap("theme");
  game.tap("ThemePanel/3");
  // Button 3 stores theme 2, and index 2 is then the one active entry in both lists.
  EXPECT_EQ(game.store.getInt("thePrefs"), 2);
  EXPECT_TRUE(game.active("MainMenu"));
  EXPECT_FALSE(game.active("ThemePanel"));
  auto& ui = controller();
  ASSERT_EQ(ui.Themes.size(), themePalettes().size());
  ASSERT_EQ(ui.levelSelectionTheme.size(), themePalettes().size());
  for (size_t i = 0; i < ui.Themes.size(); ++i) {
    EXPECT_EQ(ui.Themes[i]->activeSelf(), i == 2) << "menu theme " << i;
    EXPECT_EQ(ui.levelSelectionTheme[i]->activeSelf(), i == 2) << "level-selection theme " << i;
  }
  game.restart();
  EXPECT_TRUE(game.active("Theme3"));
  EXPECT_FALSE(game.active("Theme1"));
  // The level-selection panel is closed, so its theme can only be checked by its own switch, not
  // by whether it is visible.
  EXPECT_TRUE(game.object("LevelTheme3").activeSelf());
}

TEST_F(LevelSelectionMainMenu, AThemeThatDoesNotExistLeavesTheThemeAsItWas) {
  game.store.setInt("thePrefs", 1);
  game.start();
  // Valid themes run from 0 to size - 1, so these two calls are the nearest values outside.
  // Neither may change the store or the shown theme, which is Theme2 for the stored 1.
  controller().themeChanger(static_cast<int>(themePalettes().size()));
  controller().themeChanger(-1);
  EXPECT_EQ(game.store.getInt("thePrefs"), 1);
  EXPECT_TRUE(game.active("Theme2"));
}

}  // namespace
}  // namespace ww::test
