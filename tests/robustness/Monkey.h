#pragma once
// A player who does anything at all: taps buttons and empty places, drags across the wheel and
// the screen, holds the pointer down, waits, moves the device clock, restarts the game and jumps
// between the scenes, all chosen by a seeded generator so a failing run repeats from its seed.
//
//   GameHarness game;
//   game.start();
//   Monkey monkey(game, seed);
//   for (int i = 0; i < 1000; ++i) { const std::string did = monkey.step(); check(did); }
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/GameHarness.h"

namespace ww::test {

class Monkey {
 public:
  Monkey(GameHarness& game, uint64_t seed) : game_(game), random_(seed) {}

  // Plays one random event and says what it was ("tap play", "clock +3h", ...).
  std::string step();

  // The scenes the monkey jumps between.
  static const std::vector<std::string>& scenes();

 private:
  int below(int n) { return n <= 1 ? 0 : static_cast<int>(random_() % static_cast<uint64_t>(n)); }
  Vec2 anywhere();
  std::vector<GameObject*> activeButtons() const;
  std::vector<GameObject*> wheelSlots() const;

  std::string tapButton();
  std::string tapAnywhere();
  std::string dragAcrossTheScreen();
  std::string dragAcrossTheWheel();
  std::string spellAnAnswer();
  std::string holdDown();
  std::string wait();
  std::string moveTheClock();
  std::string changeTheAdverts();
  std::string jumpToAScene();
  std::string restart();

  GameHarness& game_;
  std::mt19937_64 random_;
};

}  // namespace ww::test
