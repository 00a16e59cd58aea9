#pragma once
// The buttons in sight: those a click at their centre would land on (nothing drawn in front takes
// the click, no overlay is shown), in reading order, rows from the top and then left to right. The
// enabled ones are what a click can press now: the keyboard's Tab order and the controls a screen
// description offers.
//
//   for (GameObject* button : reachableButtons(world)) ...   // Tab's order
#include <vector>

namespace ww {

class GameObject;
class World;

// Enabled or not (a locked level's button is in sight, and a press on it does nothing).
std::vector<GameObject*> buttonsInSight(const World& world);
// Of those, the enabled ones.
std::vector<GameObject*> reachableButtons(const World& world);

}  // namespace ww
