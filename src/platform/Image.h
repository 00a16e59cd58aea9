#pragma once
// A filled shape the size of its object: a plain or rounded rectangle, a circle or a pill, in one
// colour or a vertical gradient, optionally with an outline and an icon drawn over it.
#include <string>

#include "platform/Component.h"
#include "platform/Vec.h"

namespace ww {

enum class Shape { Rect, RoundedRect, Circle, Pill };

class Image final : public Component {
 public:
  Color color = Color::white();
  // The colour tints the control's white art instead of filling it as it is: white shows the art,
  // and the drawer shows a strong tint such as red as a softer shade (see SceneDrawer).
  bool tintsArt = false;
  Shape shape = Shape::Rect;
  float cornerRadius = 0;  // RoundedRect, in local units
  bool gradient = false;
  Color gradientBottom = Color::white();  // color is the top when gradient is on
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
  // A symbol the painter draws over the fill ("pause", "shuffle", "bulb", ...); empty for none.
  std::string icon;
  Color iconColor = Color::white();
  // Takes pointer input: it shields what is behind it from hover and clicks (a dialog's dimmer).
  bool blocksInput = false;
};

}  // namespace ww
