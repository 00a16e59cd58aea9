#pragma once
// Text drawn in its object's rectangle. Screen labels sit on canvases; world labels (the letters
// of the wheel) sit in the world; both draw the same way.
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Vec.h"

namespace ww {

enum class TextAlign { Left, Center, Right };

class Label final : public Component {
 public:
  Label() = default;
  explicit Label(std::string initial, float size = 48) : text(std::move(initial)), fontSize(size) {}

  void setText(std::string value) { text = std::move(value); }
  // What the painter draws: the text, unless an animation on its way to the text (a count-up, a
  // letter in flight) shows something else for a moment. The game and scripts read `text`.
  const std::string& drawnText() const { return shownText ? *shownText : text; }

  std::optional<std::string> shownText;

  std::string text;
  Color color = Color::white();
  float fontSize = 48;  // canvas units
  TextAlign align = TextAlign::Center;
  bool bold = true;
  bool world = false;  // a world text label rather than a screen one
};

}  // namespace ww
