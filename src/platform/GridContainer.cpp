/*
 * Places the shown children on a grid around the object's origin, centring each row by its own
 * cell count and keeping every cell's z.
 */
#include "platform/GridContainer.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace ww {

void GridContainer::arrange() {
  std::vector<GameObject*> cells;
  for (const auto& child : object().children())
    if (child->activeSelf() && !child->isDestroying()) cells.push_back(child.get());
  if (cells.empty() || columns <= 0) return;
  const int count = static_cast<int>(cells.size());
  // Rounds up: 5 cells in 4 columns make 2 rows.
  const int rows = (count + columns - 1) / columns;
  const float stepX = cellSize.x + spacing.x;
  const float stepY = cellSize.y + spacing.y;
  const float top = (rows - 1) * stepY / 2;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // The last row may be short: with a step of 110, four cells start at -165 and a lone fifth
    // sits at 0.
    const int inRow = std::min(columns, count - row * columns);
    const float left = -(inRow - 1) * stepX / 2;
    const Vec3 at{left + static_cast<float>(i % columns) * stepX, top - static_cast<float>(row) * stepY,
                  cells[static_cast<size_t>(i)]->localPosition().z};
    cells[static_cast<size_t>(i)]->setLocalPosition(at);
  }
}

}  // namespace ww
