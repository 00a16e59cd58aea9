#pragma once
// A thick line between two points (world coordinates unless worldSpace is off, then local).
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Vec.h"

namespace ww {

struct Material {
  std::string name;
  Color color = Color::white();
};

class LineSegment final : public Component {
 public:
  Material material;
  float startWidth = 0.15f;
  float endWidth = 0.15f;
  bool worldSpace = true;
  int pointCount = 2;
  std::array<Vec3, 2> points{};

  void setPosition(int index, Vec3 point) {
    if (index >= 0 && index < 2) points[static_cast<size_t>(index)] = point;
  }
};

}  // namespace ww
