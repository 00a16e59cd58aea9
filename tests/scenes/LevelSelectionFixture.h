#pragma once
// A headless game on the real "levelSelection" scene, with helpers to walk its panels by tapping.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "menus/UIContoller.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "support/GameHarness.h"
#include "support/MessageRecorder.h"

namespace ww::test {

class LevelSelectionTest : public ::testing::Test {
 protected:
  void startWithUnlocked(int unlocked) {
    game.store.setInt("OneTime", 1);
    game.store.setInt("unlock", unlocked);
    game.start();
  }
  UIContoller& controller() { return *game.object("UIController").get<UIContoller>(); }

  void openPack(const std::string& packButton) {
    game.tap("levelselection");
    game.tap(packButton);
  }
  // Pack button, its group list and the group's number.
  void openGroup(const std::string& packButton, const std::string& list, int group) {
    openPack(packButton);
    game.tap(list + "/" + std::to_string(group));
  }

  bool enabled(const std::string& path) { return game.object(path).get<Button>()->enabled(); }
  Color color(const std::string& path) { return game.object(path).get<Image>()->color; }

  GameHarness game;
};

}  // namespace ww::test
