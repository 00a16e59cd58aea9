#pragma once
// A hover area: while enabled and active, behaviours on its object get onHover every frame the
// pointer is over it. A zero size means the object's own size.
#include "platform/Component.h"
#include "platform/Vec.h"

namespace ww {

class BoxCollider2D final : public Component {
 public:
  Vec2 size{};
};

}  // namespace ww
