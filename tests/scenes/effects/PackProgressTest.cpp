// The level-complete dialog says how far into its pack the level just played is, over a bar filled
// as far, and says so differently when the level finishes its pack; its buttons are as ever.
#include <gtest/gtest.h>

#include "platform/Label.h"
#include "platform/TextMetrics.h"
#include "scenes/effects/PackProgress.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

TEST(PackProgress, SaysThePackAndThePlaceInItOrThatThePackIsDone) {
  struct Case {
    int level;
    const char* line;
    float share;
  };
  const Case cases[] = {
      {0, "Fish \u00b7 1 of 20", 1.0f / 20},          {6, "Fish \u00b7 7 of 20", 7.0f / 20},
      {18, "Fish \u00b7 19 of 20", 19.0f / 20},       {19, "Fish pack complete!", 1},
      {20, "Reptiles \u00b7 1 of 50", 1.0f / 50},     {69, "Reptiles pack complete!", 1},
      {70, "Birds \u00b7 1 of 100", 1.0f / 100},      {169, "Birds pack complete!", 1},
      {170, "Mammals \u00b7 1 of 80", 1.0f / 80},     {248, "Mammals \u00b7 79 of 80", 79.0f / 80},
      {249, "Every level complete!", 1},              {-7, "Fish \u00b7 1 of 20", 1.0f / 20},
      {2147483647, "Every level complete!", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PackProgress::lineFor(c.level), c.line) << c.level;
    EXPECT_FLOAT_EQ(PackProgress::shareFor(c.level), c.share) << c.level;
    EXPECT_EQ(PackProgress::finishesAPack(c.level), c.share == 1) << c.level;
  }
}

class CompleteDialogProgress : public ::testing::Test {
 protected:
  // Plays the level to its end with the real pointer and waits for its dialog.
  void complete(int level, std::initializer_list<const char*> words) {
    game.store.setInt("level", level);
    game.store.setInt("unlock", level + 1);
    game.store.setInt("giftcnt", 99);
    game.start("GamePlay");
    for (const char* word : words) ASSERT_TRUE(game.drag(word)) << word;
    game.waitSeconds(2);
    ASSERT_TRUE(game.active("CompleteDialog"));
  }
  float width(const std::string& path) { return game.object(path).worldSize().x; }
  GameHarness game;
};

TEST_F(CompleteDialogProgress, ALevelInsideItsPackShowsItsPlaceOverABarFilledAsFar) {
  complete(6, {"WE", "FEW"});
  EXPECT_EQ(game.text("PackProgressText"), "Fish \u00b7 7 of 20");
  EXPECT_NEAR(width("PackProgressBar/Fill"), width("PackProgressBar") * 7 / 20, 0.5f);
  const GameObject& fill = game.object("PackProgressBar/Fill");
  const GameObject& bar = game.object("PackProgressBar");
  EXPECT_NEAR(fill.position().x - width("PackProgressBar/Fill") / 2, bar.position().x - width("PackProgressBar") / 2,
              0.5f)
      << "filled from the left";
  EXPECT_FALSE(game.active("PackStars"));
  for (const char* button : {"NextButton", "CompleteMenuButton", "CoinimgButton"})
    EXPECT_TRUE(game.active(button)) << button;
}

TEST_F(CompleteDialogProgress, ThePacksLastLevelSaysThePackIsCompleteBetweenTwoStars) {
  complete(19, {"AT", "FAT", "AFT"});
  EXPECT_EQ(game.text("PackProgressText"), "Fish pack complete!");
  EXPECT_NEAR(width("PackProgressBar/Fill"), width("PackProgressBar"), 0.5f);
  ASSERT_TRUE(game.active("PackStars"));
  const GameObject& line = game.object("PackProgressText");
  const float half = TextMetrics::width(*line.get<Label>()) / 2;
  // A star's ink is the middle 62 % of its disc.
  EXPECT_LT(game.object("StarLeft").position().x + width("StarLeft") * 0.31f, line.position().x - half)
      << "clear of the text's start";
  EXPECT_GT(game.object("StarRight").position().x - width("StarRight") * 0.31f, line.position().x + half)
      << "and of its end";
  // The next level, from the same dialog, is an ordinary one again.
  game.waitSeconds(0.5);
  game.tap("NextButton");
  game.frames(2);
  for (const char* word : {"LEO", "LEV", "VOLE", "LOVE"}) ASSERT_TRUE(game.drag(word)) << word;
  game.waitSeconds(2);
  EXPECT_EQ(game.text("PackProgressText"), "Reptiles \u00b7 1 of 50");
  EXPECT_FALSE(game.active("PackStars"));
}

}  // namespace
}  // namespace ww::test
