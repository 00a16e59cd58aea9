#pragma once
// Marks on a level button, drawn over its open or locked tint: a tick once its level is completed
// (every unlocked level before the last one), a ring around the current level (the last unlocked
// one, the next to beat). The button's level is its group's first level plus its position, read
// from the menu controller each frame, since the panels are shared between groups.
//
// Its object is the level button; the marks are its children "DoneMark" and "CurrentRing".
#include "platform/Behaviour.h"
#include "platform/Handle.h"

namespace ww {

class UIContoller;

class LevelButtonMarks : public Behaviour {
 public:
  enum class Mark { None, Done, Current };
  // The mark of a level when levels 0..unlock-1 are open.
  static Mark markFor(int level, int unlock);

  Handle<UIContoller> menu;

  void onFrame() override;
};

}  // namespace ww
