/*
 * Ties the name constants to the scenes that have to contain them. One test starts the scene of
 * each listed pair and looks the name up there; the other finds the game screen and the camera by
 * tag and compares their names. A renamed object or a lost tag therefore fails here, where a
 * lookup in the game would just come back with nothing.
 */
#include "state/GameNames.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Camera.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

// Every name a behaviour looks up is an object its scene builds (hidden ones included), so no
// lookup silently finds nothing.
TEST(GameNames, EveryLookedUpObjectIsBuiltByItsScene) {
  // The name is a std::string because some entries are put together from a prefix and a number; a
  // plain pointer into such a temporary would dangle.
  struct Case {
    const char* scene;
    std::string name;
  };
  // The table is written by hand, so a new constant is checked once it is added here, paired with
  // each scene that looks it up.
  const Case cases[] = {
      {names::kGamePlay, names::kMainCamera},
      {names::kGamePlay, names::kCanvas},
      {names::kGamePlay, names::kAdverts},
      {names::kGamePlay, names::kCoinsText},
      {names::kGamePlay, names::kSelectedText},
      {names::kGamePlay, names::kSmallPanels},
      {names::kGamePlay, names::kThreeRows},
      {names::kGamePlay, names::kSixRows},
      {names::kGamePlay, names::kShuffleButton},
      {names::kGamePlay, std::string(names::kSlotPrefix) + "1"},
      {names::kGamePlay, std::string(names::kSlotPrefix) + "6"},
      {names::kGamePlay, names::kGiftButton},
      {names::kGamePlay, names::kGiftCoins},
      {names::kLevelSelection, names::kMainCamera},
      {names::kLevelSelection, names::kAdverts},
      {names::kLevelSelection, names::kCoinsText},
      {names::kLevelSelection, names::kPlayButton},
      {names::kLevelSelection, names::kShopButton},
      {names::kLevelSelection, names::kLevelsButton},
      {names::kLevelSelection, names::kThemeButton},
      {names::kLevelSelection, names::kThemeBackButton},
      {names::kLevelSelection, names::kRewardButton},
      {names::kLevelSelection, names::kLock},
      {names::kLevelSelection, names::kTitle},
      {names::kLevelSelection, names::kCircleHolder},
      {names::kLevelSelection, std::string(names::kCircleGroupPrefix) + "3"},
      {names::kDailyRewardsScene, names::kRewardCanvas},
      {names::kDailyRewardsScene, names::kClaimButton},
  };
  for (const Case& c : cases) {
    // A new harness for each pair, so an object left from the scene before cannot satisfy the
    // lookup.
    GameHarness game;
    game.start(c.scene);
    EXPECT_NE(game.world().findAny(c.name), nullptr) << c.scene << " has no " << c.name;
  }
}

TEST(GameNames, TheGameScreenAndTheCamerasCarryTheTagsTheyAreFoundBy) {
  GameHarness game;
  game.start(names::kGamePlay);
  ASSERT_NE(game.world().findWithTag(names::kScreenTag), nullptr);
  // The name is compared too, since the tag could sit on a different object and still be found.
  EXPECT_EQ(game.world().findWithTag(names::kScreenTag)->name(), names::kCanvas);
  ASSERT_NE(game.world().findWithTag(Camera::kMainTag), nullptr);
  EXPECT_EQ(game.world().findWithTag(Camera::kMainTag)->name(), names::kMainCamera);
}

}  // namespace
}  // namespace ww::test
