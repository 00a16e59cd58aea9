#pragma once
// What level play asks of the game screen: its effect sounds, the shop, the pause dialog and the
// coin count. The screen's controller (UIManager, on "Canvas") answers; play finds it on that object
// through this interface and needs nothing else of the screen.
//
//   if (GameScreen* screen = GameScreen::on(world.find("Canvas"))) screen->ClearSound();
#include "platform/GameObject.h"

namespace ww {

class GameScreen {
 public:
  // The game screen on that object, or nullptr (no object, or a board tested without a screen).
  static GameScreen* on(const GameObject* object) { return object ? object->get<GameScreen>() : nullptr; }

  // Effect sounds, each heard only while effects are on.
  virtual void ClickSound() = 0;     // a letter joined the word
  virtual void ClearSound() = 0;     // a word was found
  virtual void Errorsound() = 0;     // a word was not
  virtual void hintsound() = 0;      // a hint opened a box
  virtual void shufflesounds() = 0;  // the wheel was shuffled
  virtual void Completesound() = 0;  // the level is done
  // Opens the shop (a hint the player cannot pay for).
  virtual void openShop() = 0;
  // The pause dialog is up: time stays held.
  virtual bool pauseDialogShown() const = 0;
  // The coin label shows this balance.
  virtual void showCoins(int coins) = 0;

 protected:
  ~GameScreen() = default;
};

}  // namespace ww
