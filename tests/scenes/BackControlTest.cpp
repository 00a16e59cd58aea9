// What the back key (Escape, the browser's back gesture) presses in each scene: the control a
// player would use to go back, pressed through the pointer as the window does, again and again
// until the scene has nothing left to go back from.
#include "platform/BackControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/GameHarness.h"

namespace ww::test {
namespace {

// Presses the back key until it has nothing to press, at most `most` times; the controls pressed.
std::vector<std::string> pressBack(GameHarness& game, size_t most) {
  std::vector<std::string> pressed;
  for (size_t i = 0; i < most; ++i) {
    GameObject* target = BackControl::target(game.world());
    if (!target) break;
    pressed.push_back(target->name());
    game.pointer().tap(*target);
    game.waitSeconds(1);
  }
  return pressed;
}

void playLevelOne(GameHarness& game) {
  game.tap("play");
  game.waitSeconds(1);
}

TEST(BackControl, EachPressGoesBackOneStepUntilTheSceneHasNothingToGoBackFrom) {
  struct Case {
    const char* what;
    const char* scene;
    std::function<void(GameHarness&)> reach;
    std::vector<std::string> pressed;  // then nothing, unless endless
    const char* sceneAfter;
    const char* shownAfter = nullptr;
    bool endless = false;
  } cases[] = {
      {"the main menu", "levelSelection", [](GameHarness&) {}, {}, "levelSelection"},
      {"a level panel, deepest first", "levelSelection",
       [](GameHarness& g) {
         g.tap("levelselection");
         g.tap("fish");
         g.tap("FishGroups/0");
       },
       {"5buttonsback", "levelselectionback"}, "levelSelection", "MainMenu"},
      {"the menus' shop", "levelSelection", [](GameHarness& g) { g.tap("shop"); }, {"shopBack"}, "levelSelection"},
      {"the themes", "levelSelection", [](GameHarness& g) { g.tap("theme"); }, {"themeback"}, "levelSelection"},
      {"a purchase notice in the menus' shop", "levelSelection",
       [](GameHarness& g) {
         g.tap("shop");
         g.tap("Buy3");
       },
       {"PurchaseNoticeClose", "shopBack"}, "levelSelection"},
      // The game screen pauses and resumes, again and again.
      {"the game screen", "levelSelection", playLevelOne, {"PauseButton", "ResumeButton", "PauseButton"}, "GamePlay",
       "PauseDialog", true},
      {"the game's shop", "levelSelection",
       [](GameHarness& g) {
         playLevelOne(g);
         g.tap("ShopButton");
       },
       {"ShopCloseButton", "PauseButton"}, "GamePlay", "PauseDialog", true},
      {"the rate-us dialog over a complete level", "levelSelection",
       [](GameHarness& g) {
         g.store.setInt("ratecounter", 2);
         playLevelOne(g);
         for (const char* word : {"OR", "OF", "FOR"}) g.drag(word);
         g.waitSeconds(3);
       },
       // The pause button under the complete dialog's dimmer: the dimmer takes the press.
       {"RateCloseButton", "PauseButton", "PauseButton"}, "GamePlay", "CompleteDialog", true},
      {"the reward scene", "DailyRewardsExampleCanvas", [](GameHarness&) {}, {"BackButton"}, "levelSelection"},
      {"the daily reward's popup", "DailyRewardsExampleCanvas",
       [](GameHarness& g) {
         g.tap("BtnClaim");
         g.frames(5);
       },
       {"RewardPopupClose", "BackButton"}, "levelSelection"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameHarness game;
    game.start(c.scene);
    c.reach(game);
    EXPECT_EQ(pressBack(game, c.pressed.size() + (c.endless ? 0 : 1)), c.pressed);
    EXPECT_EQ(game.world().sceneName(), c.sceneAfter);
    if (c.shownAfter) {
      EXPECT_TRUE(game.active(c.shownAfter)) << c.shownAfter;
    }
  }
}

}  // namespace
}  // namespace ww::test
