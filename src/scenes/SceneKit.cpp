#include "scenes/SceneKit.h"

#include "platform/Button.h"
#include "platform/Viewport.h"

namespace ww {

const std::vector<ThemePalette>& themePalettes() {
  static const std::vector<ThemePalette> palettes = {
      {"Lagoon", Color::rgb(38, 120, 168), Color::rgb(24, 52, 104), Color::rgb(255, 170, 51), Color::rgb(214, 120, 22),
       Color::rgb(250, 250, 252), Color::rgb(255, 255, 255), Color::rgb(255, 255, 255, 235), Color::rgb(255, 190, 70)},
      {"Meadow", Color::rgb(118, 178, 92), Color::rgb(36, 98, 72), Color::rgb(255, 111, 97), Color::rgb(200, 70, 64),
       Color::rgb(252, 250, 244), Color::rgb(255, 255, 255), Color::rgb(255, 255, 255, 235), Color::rgb(255, 140, 110)},
      {"Dusk", Color::rgb(120, 82, 170), Color::rgb(40, 28, 84), Color::rgb(64, 200, 190), Color::rgb(30, 140, 136),
       Color::rgb(248, 246, 252), Color::rgb(255, 255, 255), Color::rgb(255, 255, 255, 235), Color::rgb(90, 215, 205)},
      {"Ember", Color::rgb(232, 120, 72), Color::rgb(120, 36, 56), Color::rgb(70, 150, 240), Color::rgb(40, 100, 190),
       Color::rgb(252, 248, 244), Color::rgb(255, 255, 255), Color::rgb(255, 255, 255, 235), Color::rgb(110, 170, 250)},
  };
  return palettes;
}

const ThemePalette& themePalette(int theme) {
  const auto& all = themePalettes();
  if (theme < 0 || static_cast<size_t>(theme) >= all.size()) return all.front();
  return all[static_cast<size_t>(theme)];
}

GameObject& makeNode(World& world, GameObject* parent, const std::string& name, Vec3 at, Vec2 size) {
  GameObject& node = world.create(name, parent);
  node.setLocalPosition(at);
  node.setSize(size);
  return node;
}

GameObject& makeLabel(World& world, GameObject& parent, const std::string& name, Vec3 at, Vec2 size,
                      const std::string& text, float fontSize, Color color) {
  GameObject& node = makeNode(world, &parent, name, at, size);
  Label& label = node.add<Label>(text, fontSize);
  label.color = color;
  return node;
}

GameObject& makePanel(World& world, GameObject& parent, const std::string& name, Vec3 at, Vec2 size, Color fill,
                      float cornerRadius) {
  GameObject& node = makeNode(world, &parent, name, at, size);
  Image& image = node.add<Image>();
  image.color = fill;
  image.shape = cornerRadius > 0 ? Shape::RoundedRect : Shape::Rect;
  image.cornerRadius = cornerRadius;
  return node;
}

GameObject& makeButton(World& world, GameObject& parent, const std::string& name, Vec3 at, Vec2 size,
                       const std::string& caption, Color fill, float fontSize) {
  GameObject& node = makePanel(world, parent, name, at, size, fill, size.y / 2);
  node.get<Image>()->shape = Shape::Pill;
  node.add<Button>();
  if (!caption.empty()) makeLabel(world, node, "Text", {}, size, caption, fontSize, kit::kWhite);
  return node;
}

GameObject& makeIconButton(World& world, GameObject& parent, const std::string& name, Vec3 at, float diameter,
                           const std::string& icon, Color fill) {
  GameObject& node = makeNode(world, &parent, name, at, {diameter, diameter});
  Image& image = node.add<Image>();
  image.color = fill;
  image.shape = Shape::Circle;
  image.icon = icon;
  node.add<Button>();
  return node;
}

GameObject& makeDialog(World& world, GameObject& parent, const std::string& name, Vec2 cardSize,
                       const std::string& title, Color card) {
  GameObject& dimmer = makePanel(world, parent, name, {}, {Viewport::kCanvasWidth, Viewport::kCanvasHeight}, kit::kDim, 0);
  dimmer.get<Image>()->blocksInput = true;
  GameObject& body = makePanel(world, dimmer, "Card", {}, cardSize, card, 48);
  body.get<Image>()->blocksInput = true;
  makeLabel(world, body, "Title", {0, cardSize.y / 2 - 90, 0}, {cardSize.x - 80, 110}, title, 72, kit::kInk);
  dimmer.setActive(false);
  return dimmer;
}

GameObject& makeBackground(World& world, GameObject& parent, const std::string& name, const ThemePalette& palette) {
  GameObject& node = makePanel(world, parent, name, {}, {Viewport::kCanvasWidth, Viewport::kCanvasHeight},
                               palette.backgroundTop, 0);
  Image& image = *node.get<Image>();
  image.gradient = true;
  image.gradientBottom = palette.backgroundBottom;
  return node;
}

}  // namespace ww
