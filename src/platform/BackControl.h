#pragma once
// Marks a button as one the back key (Escape, the browser's back gesture) can press. Of the shown
// buttons that carry one, the back key presses the one of highest rank, the first in hierarchy
// order among equals; a scene with none shown (a main menu) leaves the key alone.
//
//   GameObject& close = world.create("Close");
//   close.add<Button>();
//   close.add<BackControl>().rank = 2;
//   GameObject* pressed = BackControl::target(world);   // &close while it is shown
#include "platform/Component.h"

namespace ww {

class GameObject;
class World;

class BackControl final : public Component {
 public:
  int rank = 0;

  // The control the back key presses now, or nullptr.
  static GameObject* target(const World& world);
};

}  // namespace ww
