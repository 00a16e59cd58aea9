#pragma once
// Lays out its active children in rows of `columns` cells, left to right and top to bottom,
// centred on the object. The world arranges grids before every draw.
#include "platform/Component.h"
#include "platform/Vec.h"

namespace ww {

class GridContainer final : public Component {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{10, 10};
  int columns = 4;

  void arrange();
};

}  // namespace ww
