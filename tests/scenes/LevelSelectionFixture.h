#pragma once
// A headless game on the real "levelSelection" scene, with helpers to walk its panels by tapping.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "menus/UIContoller.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Messages.h"
#include "support/GameHarness.h"

namespace ww::test {

// Records every message sent while it lives.
class MessageLog : public MessageObserver {
 public:
  MessageLog() { setMessageObserver(this); }
  ~MessageLog() override { setMessageObserver(nullptr); }
  void messageSent(const GameObject& target, const std::string& name) override {
    sent.emplace_back(target.name(), name);
  }
  std::vector<std::pair<std::string, std::string>> sent;
};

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
