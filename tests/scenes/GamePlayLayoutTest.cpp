// The "GamePlay" scene as the level set-up leaves it: panels, positions, slots, covers, rows.
#include <gtest/gtest.h>

#include "levels/LevelCatalogue.h"
#include "platform/Label.h"
#include "play/LevelHandler.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

class GamePlayLayout : public ::testing::Test {
 protected:
  void startLevel(int level, int giftcnt = 4) {
    game.store.setInt("level", level);
    game.store.setInt("giftcnt", giftcnt);
    game.start("GamePlay");
  }
  LevelHandler& handler() { return *game.object("Main Camera").get<LevelHandler>(); }
  GameHarness game;
};

TEST_F(GamePlayLayout, LevelZeroPlacesThreeSmallPanelsInWordOrder) {
  startLevel(0);
  GameObject& holder = game.object("lessthensix");
  ASSERT_EQ(holder.childCount(), 3u);
  struct Expected {
    const char* name;
    float x, y;
    const char* letters;
  };
  const Expected expected[] = {{"2panel(Clone)", -59.00001f, 684, "OR"},
                               {"2panel(Clone)", -59.00001f, 530, "OF"},
                               {"3panel(Clone)", -115, 382, "FOR"}};
  for (size_t i = 0; i < 3; ++i) {
    GameObject& panel = *holder.child(i);
    SCOPED_TRACE(expected[i].letters);
    EXPECT_EQ(panel.name(), expected[i].name);
    EXPECT_FLOAT_EQ(panel.localPosition().x, expected[i].x);
    EXPECT_FLOAT_EQ(panel.localPosition().y, expected[i].y);
    std::string word;
    for (size_t k = 0; k < panel.childCount(); ++k) word += panel.child(k)->child(0)->get<Label>()->text;
    EXPECT_EQ(word, expected[i].letters);
  }
  EXPECT_TRUE(game.active("lessSix"));
  EXPECT_FALSE(game.object("GreaterSix").activeInHierarchy());
}

}  // namespace
}  // namespace ww::test
