// The menus look finished: the themes panel marks the theme in use and shows each theme as a small
// picture of its game screen; a locked group looks as a locked level does (the tint and the lock on
// a button of the same shape); the level buttons' circles and the shop take the theme chosen in
// the same visit; and the reward scene's title stands clear of its day tiles.
#include <gtest/gtest.h>

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/TextMetrics.h"
#include "platform/TreeWalk.h"
#include "scenes/SceneKit.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

std::vector<int> markedThemes(GameHarness& game) {
  std::vector<int> marked;
  for (size_t t = 1; t <= themePalettes().size(); ++t)
    if (game.object("ThemePanel/" + std::to_string(t) + "/CurrentMark").activeInHierarchy())
      marked.push_back(static_cast<int>(t));
  return marked;
}

TEST(ThemesPanel, MarksTheThemeInUseAndTheOneChosenNext) {
  GameHarness game;
  game.start();
  game.tap("theme");
  EXPECT_EQ(markedThemes(game), std::vector<int>{1}) << "a fresh store plays the first theme";
  game.tap("ThemePanel/3");
  ASSERT_FALSE(game.active("ThemePanel")) << "choosing goes back to the menu";
  game.tap("theme");
  EXPECT_EQ(markedThemes(game), std::vector<int>{3});
  // A theme number the game does not know plays the first theme, and so marks it.
  game.store.setInt("thePrefs", 9);
  game.frames(1);
  EXPECT_EQ(markedThemes(game), std::vector<int>{1});
}

TEST(ThemesPanel, ShowsEachThemeAsAPictureOfItsGameScreen) {
  GameHarness game;
  game.start();
  game.tap("theme");
  for (size_t t = 0; t < themePalettes().size(); ++t) {
    const ThemePalette& palette = themePalettes()[t];
    const std::string swatch = "ThemePanel/" + std::to_string(t + 1);
    SCOPED_TRACE(palette.name);
    EXPECT_EQ(game.text(swatch), palette.name) << "the swatch's caption is its name";
    EXPECT_EQ(game.object(swatch).get<Image>()->color, palette.backgroundTop);
    int covered = 0, found = 0, taken = 0, hint = 0;
    walkSubtree(game.object(swatch + "/Picture"), Walk::Active, [&](GameObject& o) {
      const Image* image = o.get<Image>();
      if (!image) return;
      const std::string& name = o.name();
      covered += name == "Box" && image->color == palette.boxCover;
      found += name == "Tile" && image->color == palette.boxFound;
      taken += name == "Bubble" && image->color == palette.accentDark;
      hint += name == "SideButton" && image->color == palette.accent;
    });
    EXPECT_GE(covered, 3) << "covered boxes";
    EXPECT_GE(found, 2) << "a found word";
    EXPECT_EQ(taken, 1) << "a taken letter on the wheel";
    EXPECT_EQ(hint, 1) << "the hint button";
  }
}

TEST(LevelSelection, ALockedGroupIsShapedAndMarkedAsALockedLevelIs) {
  GameHarness game;
  game.start();
  game.tap("levelselection");
  game.tap("fish");
  const Image& group = *game.object("FishGroups/1").get<Image>();
  game.tap("fishback");
  game.tap("fish");
  game.tap("FishGroups/0");
  const Image& level = *game.object("LevelButtons5/2").get<Image>();
  EXPECT_EQ(group.shape, level.shape);
  EXPECT_EQ(group.cornerRadius, level.cornerRadius);
  EXPECT_NE(group.shape, Shape::Pill) << "no pill round the caption's pill";
  EXPECT_EQ(group.color, level.color) << "the locked tint";
  EXPECT_EQ(group.tintsArt, level.tintsArt);
  EXPECT_TRUE(game.object("FishGroups/1/Lock").activeSelf());
  EXPECT_TRUE(game.active("LevelButtons5/2/Lock"));
}

TEST(LevelSelection, TheLevelCirclesAndTheShopTakeTheThemeChosenInTheSameVisit) {
  GameHarness game;
  game.start();
  game.tap("theme");
  game.tap("ThemePanel/2");
  const ThemePalette& meadow = themePalettes()[1];
  game.tap("levelselection");
  game.tap("fish");
  game.tap("FishGroups/0");
  GameObject& circle = game.object("LevelButtons5/1/Image/Image3/Circle1");
  ASSERT_TRUE(circle.activeInHierarchy());
  EXPECT_EQ(circle.get<Image>()->color, meadow.backgroundBottom);
  EXPECT_EQ(circle.get<Label>()->color, meadow.text);
  game.tap("5buttonsback");
  game.tap("levelselectionback");
  game.tap("shop");
  EXPECT_EQ(game.object("Buy1").get<Image>()->color, meadow.accentDark);
  EXPECT_NE(meadow.accentDark, themePalettes()[0].backgroundTop) << "the Meadow's own colour, no Lagoon blue";
}

TEST(RewardScene, TheCalendarsTitleStandsClearOfItsDays) {
  GameHarness game;
  game.start("DailyRewardsExampleCanvas");
  game.frames(1);
  const GameObject& title = game.object("DailyTitle");
  const float titleBottom = title.position().y - TextMetrics::lineHeight(title.get<Label>()->fontSize) / 2;
  const GameObject& day = game.object("DailyRewardsGroup/#0/Background");
  const float daysTop = day.position().y + day.worldSize().y / 2;
  EXPECT_GE(titleBottom - daysTop, 24) << "a clear gap, not touching";
}

}  // namespace
}  // namespace ww::test
