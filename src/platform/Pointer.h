#pragma once
// The one pointer (mouse or finger), as every behaviour sees it this frame.
#include "platform/Vec.h"

namespace ww {

struct Pointer {
  Vec2 position{-1, -1};  // window pixels, origin top-left
  bool pressed = false;   // went down this frame
  bool held = false;      // is down now
  bool released = false;  // went up this frame
};

struct PointerEvent {
  enum class Kind { Move, Down, Up } kind = Kind::Move;
  Vec2 position{};
};

}  // namespace ww
