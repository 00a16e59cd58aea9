#pragma once
// What Escape (the back key) does: it taps the control a player would use to go back, the same way
// a click would (through the pointer, so a dialog in front still shields what is behind it).
// In order: the close button of a shown popup or notice, the shop's close button, the pause
// dialog's resume button, the back button of the deepest menu panel shown, the reward scene's
// back button, and on the game screen the pause button. Nothing on the main menu.
#include <string>
#include <vector>

namespace ww {

class GameObject;
class World;

class BackKey {
 public:
  static const std::vector<std::string>& controls();
  // The first active control of the list that is a button, or nullptr.
  static GameObject* target(const World& world);
};

}  // namespace ww
