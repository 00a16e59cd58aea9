#pragma once
// An orthographic camera over the 1080 x 1920 canvas; the object tagged "MainCamera" that carries
// one is the main camera, centred on its position.
#include "platform/Component.h"

namespace ww {

class Camera : public Component {
 public:
  static constexpr const char* kMainTag = "MainCamera";
};

}  // namespace ww
