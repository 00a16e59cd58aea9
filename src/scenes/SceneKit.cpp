/*
 * Supplies the theme palettes and the small builders from which the scenes' panels are put
 * together. The builders stack: makeNode creates and places an object, makePanel and makeLabel
 * each add one component to it, and the button and dialog helpers combine these. They return the
 * new object by reference, so a caller can go on to restyle it, bind it or give it children. The
 * stored theme number passes a range check on its way to a palette, so a bad value still yields
 * usable colours.
 */
#include "scenes/SceneKit.h"

#include "platform/BackControl.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/PrefStore.h"
#include "platform/Viewport.h"
#include "state/PrefKeys.h"

namespace ww {

namespace {
constexpr Color kInk = kit::kInk;
constexpr Color kWhite = kit::kWhite;
}  // namespace

// The table is built on the first call and kept until the program ends, so references to its
// entries stay valid. Values are matched to fields by position alone, and most neighbours are
// colours, so a swapped pair still compiles.
const std::vector<ThemePalette>& themePalettes() {
  // name, background top and bottom, accent and its text, accentDark and its text, panel and its
  // text, text, box cover, found tile, found letter, bubbles.
  static const std::vector<ThemePalette> palettes = {
      // A tropical lagoon: sea blues, a sunset orange, sand-coloured found boxes.
      {"Lagoon", Color::rgb(24, 92, 138), Color::rgb(18, 42, 92), Color::rgb(255, 176, 59), kInk,
       Color::rgb(176, 82, 0), kWhite, Color::rgb(250, 250, 252), kInk, kWhite, Color::rgb(255, 255, 255, 235),
       Color::rgb(255, 224, 160), Color::rgb(18, 58, 104), kWhite.withAlpha(0.07f)},
      // A meadow: grass greens, buttercup yellow, clover purple for the quieter buttons (a blue
      // there read as the Lagoon's), daisy-white found boxes with green letters, clear dew-drop
      // bubbles.
      {"Meadow", Color::rgb(46, 114, 56), Color::rgb(20, 66, 42), Color::rgb(255, 214, 64), kInk,
       Color::rgb(110, 56, 150), kWhite, Color::rgb(252, 251, 244), kInk, kWhite, Color::rgb(255, 255, 255, 235),
       Color::rgb(255, 248, 222), Color::rgb(24, 88, 48), kWhite.withAlpha(0.07f)},
      // Dusk: violet sky, a sea-green glow, mint found boxes with violet letters.
      {"Dusk", Color::rgb(112, 76, 160), Color::rgb(36, 24, 78), Color::rgb(86, 214, 200), kInk,
       Color::rgb(20, 108, 104), kWhite, Color::rgb(248, 246, 252), kInk, kWhite, Color::rgb(255, 255, 255, 235),
       Color::rgb(206, 246, 238), Color::rgb(58, 30, 104), kWhite.withAlpha(0.07f)},
      // Embers: glowing reds and browns, gold, pale-gold found boxes with wine-red letters.
      {"Ember", Color::rgb(160, 56, 36), Color::rgb(86, 22, 44), Color::rgb(255, 200, 72), kInk,
       Color::rgb(134, 26, 50), kWhite, Color::rgb(252, 248, 244), kInk, kWhite, Color::rgb(255, 255, 255, 235),
       Color::rgb(255, 230, 170), Color::rgb(112, 22, 44), kWhite.withAlpha(0.07f)},
  };
  return palettes;
}

// Any number outside the table falls back to the first palette: with four entries, 0 to 3 pick
// their own, while -1 and 4 both give Lagoon.
const ThemePalette& themePalette(int theme) {
  const auto& all = themePalettes();
  if (theme < 0 || static_cast<size_t>(theme) >= all.size()) return all.front();
  return all[static_cast<size_t>(theme)];
}

// The position is relative to the parent. The other helpers that create objects go through this
// one, so the same holds for them.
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
  // A radius of zero gives square corners. Helpers that want a circle or a pill replace the shape
  // after this call.
  image.shape = cornerRadius > 0 ? Shape::RoundedRect : Shape::Rect;
  image.cornerRadius = cornerRadius;
  return node;
}

GameObject& makeButton(World& world, GameObject& parent, const std::string& name, Vec3 at, Vec2 size,
                       const std::string& caption, Color fill, float fontSize) {
  // Half the height is the radius of a fully round end: a button 130 high gets 65.
  GameObject& node = makePanel(world, parent, name, at, size, fill, size.y / 2);
  node.get<Image>()->shape = Shape::Pill;
  node.add<Button>();
  // An empty caption adds no "Text" child, so code that looks for one must allow for its absence.
  if (!caption.empty()) makeLabel(world, node, "Text", {}, size, caption, fontSize, kit::kWhite);
  return node;
}

GameObject& makeButton(World& world, GameObject& parent, const std::string& name, Vec3 at, Vec2 size,
                       const std::string& caption, ButtonLook look, float fontSize) {
  GameObject& node = makeButton(world, parent, name, at, size, caption, look.fill, fontSize);
  // The call above writes the caption in white, so the look's own text colour has to be set
  // afterwards.
  if (GameObject* text = node.findChild("Text")) text->get<Label>()->color = look.text;
  return node;
}

GameObject& makeCoinIcon(World& world, GameObject& parent, const std::string& name, Vec3 at, float diameter) {
  Image& coin = *makePanel(world, parent, name, at, {diameter, diameter}, kit::kCoinGold, 0).get<Image>();
  coin.shape = Shape::Circle;
  coin.icon = "coin";
  coin.iconColor = kit::kCoinMark;
  return coin.object();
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
                       const std::string& title, const ThemePalette& palette) {
  return makeDialog(world, parent, name, cardSize, title, palette.panel, palette.onPanel);
}

// The returned object is the dimmer that fills the canvas, not the card. Switching it on or off
// therefore shows or hides both, and it starts hidden. Further content belongs under its child
// "Card".
GameObject& makeDialog(World& world, GameObject& parent, const std::string& name, Vec2 cardSize,
                       const std::string& title, Color card, Color titleColor) {
  GameObject& dimmer =
      makePanel(world, parent, name, {}, {Viewport::kCanvasWidth, Viewport::kCanvasHeight}, kit::kDim, 0);
  dimmer.get<Image>()->blocksInput = true;
  GameObject& body = makePanel(world, dimmer, "Card", {}, cardSize, card, 48);
  body.get<Image>()->blocksInput = true;
  // The title's centre lies 90 below the card's top edge: on a card 1000 high, y is 500 - 90 =
  // 410.
  makeLabel(world, body, "Title", {0, cardSize.y / 2 - 90, 0}, {cardSize.x - 80, 110}, title, 72, titleColor);
  dimmer.setActive(false);
  return dimmer;
}

// An existing Canvas is reused and only its order changes, so calling this twice does not add a
// second one.
GameObject& onDialogLayer(GameObject& dialog) {
  Canvas* canvas = dialog.get<Canvas>();
  if (!canvas) canvas = &dialog.add<Canvas>();
  canvas->order = kit::kDialogLayer;
  return dialog;
}

GameObject& makeBackground(World& world, GameObject& parent, const std::string& name, const ThemePalette& palette) {
  GameObject& node =
      makePanel(world, parent, name, {}, {Viewport::kCanvasWidth, Viewport::kCanvasHeight}, palette.backgroundTop, 0);
  Image& image = *node.get<Image>();
  image.gradient = true;
  image.gradientBottom = palette.backgroundBottom;
  return node;
}

// Each call adds another BackControl, so call it once per button.
GameObject& pressedByBack(GameObject& button, BackRank rank) {
  button.add<BackControl>().rank = static_cast<int>(rank);
  return button;
}

// The preference is read on every call, so a changed theme shows at the next call, while a
// reference taken earlier still points to the old palette.
const ThemePalette& storedThemePalette(const World& world) {
  return themePalette(keys::kThemePrefs.read(world.context().prefs));
}

}  // namespace ww
