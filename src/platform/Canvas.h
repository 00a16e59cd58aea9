#pragma once
// Puts its object and everything under it in a draw layer: higher orders draw above lower ones;
// objects under no canvas are in layer 0.
#include "platform/Component.h"

namespace ww {

class Canvas final : public Component {
 public:
  int order = 0;
};

}  // namespace ww
