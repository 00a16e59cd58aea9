// The main menu, the theme backdrops and panel, and the loading cover of "levelSelection".
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "menus/UIContoller.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Viewport.h"
#include "platform/World.h"
#include "scenes/LevelSelectionPanels.h"
#include "scenes/SceneKit.h"
#include "scenes/ThemedLook.h"
#include "scenes/effects/CurrentThemeMark.h"
#include "state/GameNames.h"

namespace ww {

namespace {
using Role = ThemedLook::Role;
// The fourth value is the alpha, 150 of 255, so the theme's backdrop shows through the menu
// buttons.
constexpr Color kMenuFill = Color::rgb(20, 24, 40, 150);
constexpr Color kCurrentFill = Color::rgb(40, 150, 80);

// The centre, measured from the middle of the backdrop, and the full width of one bubble.
struct Bubble {
  float x, y, diameter;
};
// Soft bubbles drifting over each theme's gradient; every theme has its own pattern.
constexpr std::array<std::array<Bubble, 4>, 4> kBubbles{{
    {{{-380, 760, 260}, {420, 420, 180}, {-420, -520, 220}, {360, -820, 300}}},
    {{{400, 780, 300}, {-430, 300, 160}, {380, -420, 240}, {-360, -800, 260}}},
    {{{-300, 840, 200}, {440, 120, 280}, {-440, -300, 200}, {250, -760, 220}}},
    {{{330, 700, 240}, {-420, 520, 220}, {420, -620, 180}, {-300, -840, 300}}},
}};

// Patterns are picked by theme index modulo their number, so more palettes than patterns is fine:
// a fifth theme, index 4, takes the first pattern again in its own colours.
void addBubbles(World& world, GameObject& backdrop, size_t theme, const ThemePalette& palette) {
  const auto& pattern = kBubbles[theme % kBubbles.size()];
  for (size_t i = 0; i < pattern.size(); ++i) {
    const Bubble& b = pattern[i];
    GameObject& bubble =
        makeNode(world, &backdrop, "Bubble" + std::to_string(i + 1), {b.x, b.y, 0}, {b.diameter, b.diameter});
    Image& image = bubble.add<Image>();
    image.shape = Shape::Circle;
    image.color = palette.bubble;
    image.outlineWidth = 4;
    image.outlineColor = kit::kWhite.withAlpha(palette.bubble.a * 1.5f);
  }
}

// The fill is the same for all themes, so these buttons need no ThemedLook when the theme changes
// under the menu, unlike Play.
GameObject& makeInkButton(World& world, GameObject& parent, const std::string& name, Vec3 at, Vec2 size,
                          const std::string& caption, float fontSize = 56) {
  return makeButton(world, parent, name, at, size, caption, kMenuFill, fontSize);
}

// The word wheel of the title: letter bubbles in a ring.
void buildTitleWheel(World& world, GameObject& menu) {
  GameObject& wheel = makePanel(world, menu, "TitleWheel", {0, 170, 0}, {420, 420}, kit::kWhite.withAlpha(0.18f), 0);
  wheel.get<Image>()->shape = Shape::Circle;
  const std::array<const char*, 5> letters{"W", "O", "R", "D", "S"};
  for (size_t i = 0; i < letters.size(); ++i) {
    // Starts a quarter turn up, at the top, and subtracts a fifth of a full turn per letter, which
    // goes clockwise. The second letter stands at 90 - 72 = 18 degrees, about (133, 43).
    const float angle = 1.5708f - static_cast<float>(i) * 6.2832f / static_cast<float>(letters.size());
    GameObject& bubble = makePanel(world, wheel, std::string("Letter") + letters[i],
                                   {140 * std::cos(angle), 140 * std::sin(angle), 0}, {110, 110}, kit::kWhite, 0);
    bubble.get<Image>()->shape = Shape::Circle;
    makeLabel(world, bubble, "Text", {}, {110, 110}, letters[i], 64, kit::kInk);
  }
}

// A small picture of the theme's game screen on its swatch: the top bar, rows of answer boxes (the
// first found), the wheel with a letter taken, and the shuffle and hint buttons.
void buildThemePicture(World& world, GameObject& swatch, const ThemePalette& palette) {
  // Only the bar and its contents follow the swatch's width; the heights are fixed and suit a
  // swatch 480 high. There the picture reaches from y 222 down to -140, just above the name, whose
  // box starts at -144. The swatch must have its size before this is called.
  GameObject& picture = makeNode(world, &swatch, "Picture", {0, 30, 0});
  const float width = swatch.size().x;
  makePanel(world, picture, "Bar", {0, 170, 0}, {width - 60, 44}, kit::kInk.withAlpha(0.34f), 14);
  // Two small discs measured from the left edge: on a swatch 440 wide they stand at x -164 and
  // -124, for the pause and shop buttons.
  for (float x : {-width / 2 + 56, -width / 2 + 96}) {
    GameObject& control = makePanel(world, picture, "BarButton", {x, 170, 0}, {30, 30}, palette.accentDark, 0);
    control.get<Image>()->shape = Shape::Circle;
  }
  makePanel(world, picture, "CoinsPill", {width / 2 - 80, 170, 0}, {80, 30}, kit::kInk.withAlpha(0.55f), 15);
  constexpr float kBox = 44, kPitch = 50;
  const std::array<int, 3> rows{2, 2, 3};
  for (size_t r = 0; r < rows.size(); ++r) {
    const int boxes = rows[r];
    for (int k = 0; k < boxes; ++k) {
      // Centres each row on x 0: two boxes stand at -25 and 25, three at -50, 0 and 50. The rows
      // lie at y 105, 51 and -3.
      const Vec3 at{(static_cast<float>(k) - static_cast<float>(boxes - 1) / 2) * kPitch, 105 - 54.0f * r, 0};
      const bool found = r == 0;
      GameObject& box = makePanel(world, picture, "Box", at, {kBox, kBox}, found ? palette.boxLetter : palette.boxCover, 9);
      if (!found) continue;
      // The tile is 6 units smaller than its box, so 3 units of the box show on each side as a rim
      // in the letter's colour.
      makePanel(world, box, "Tile", {}, {kBox - 6, kBox - 6}, palette.boxFound, 7);
      makeLabel(world, box, "Letter", {}, {kBox, kBox}, k == 0 ? "O" : "R", 28, palette.boxLetter);
    }
  }
  GameObject& wheel = makePanel(world, picture, "Wheel", {0, -95, 0}, {150, 150}, kit::kWhite.withAlpha(0.18f), 0);
  wheel.get<Image>()->shape = Shape::Circle;
  const std::array<const char*, 3> letters{"R", "O", "F"};
  for (size_t i = 0; i < letters.size(); ++i) {
    const float angle = 1.5708f - static_cast<float>(i) * 6.2832f / 3;
    // The second letter is the taken one and gets the dark accent, the colour the real wheel uses
    // for its highlight.
    GameObject& bubble = makePanel(world, wheel, "Bubble", {48 * std::cos(angle), 48 * std::sin(angle), 0}, {50, 50},
                                   i == 1 ? palette.accentDark : kit::kInk.withAlpha(0.55f), 0);
    bubble.get<Image>()->shape = Shape::Circle;
    makeLabel(world, bubble, "Letter", {}, {50, 50}, letters[i], 30, kit::kWhite);
  }
  for (auto [x, fill] : {std::pair{-150.0f, palette.accentDark}, std::pair{150.0f, palette.accent}}) {
    GameObject& control = makePanel(world, picture, "SideButton", {x, -75, 0}, {46, 46}, fill, 0);
    control.get<Image>()->shape = Shape::Circle;
  }
}

// The mark of the theme in use: a gold ring round its swatch and a tick on its corner; hidden.
GameObject& addCurrentMark(World& world, GameObject& swatch) {
  const Vec2 size = swatch.size();
  GameObject& mark = makePanel(world, swatch, "CurrentMark", {}, {size.x + 28, size.y + 28}, kit::kWhite.withAlpha(0),
                               swatch.get<Image>()->cornerRadius + 14);
  mark.get<Image>()->outlineWidth = 12;
  mark.get<Image>()->outlineColor = kit::kCoinGold;
  GameObject& tick = makePanel(world, mark, "Tick", {size.x / 2 - 30, size.y / 2 - 30, 0}, {84, 84}, kCurrentFill, 0);
  Image& badge = *tick.get<Image>();
  badge.shape = Shape::Circle;
  badge.icon = "check";
  badge.outlineWidth = 5;
  badge.outlineColor = kit::kWhite;
  mark.setActive(false);
  return mark;
}
}  // namespace

// Adds one hidden backdrop per palette and appends it to entries in palette order, so in a list
// that was empty before, the index is the theme number. The node names count from 1 instead: index
// 0 is the prefix followed by 1. The list is not cleared first.
void buildThemeBackdrops(World& world, GameObject& parent, const char* holderName, const char* prefix,
                         std::vector<Handle<GameObject>>& entries) {
  GameObject& holder = makeNode(world, &parent, holderName);
  const auto& palettes = themePalettes();
  for (size_t i = 0; i < palettes.size(); ++i) {
    GameObject& backdrop = makeBackground(world, holder, prefix + std::to_string(i + 1), palettes[i]);
    addBubbles(world, backdrop, i, palettes[i]);
    backdrop.setActive(false);
    entries.emplace_back(backdrop);
  }
}

void buildMainMenu(World& world, GameObject& canvas, UIContoller& ui) {
  GameObject& menu = makeNode(world, &canvas, "MainMenu");
  // Both fields point at the same node, so switching the menu on or off through one is seen
  // through the other.
  ui.mainmenuPanel = menu;
  ui.mainmenupanel = menu;

  // The balance on a dark pill, as on the game screen and in the rewards: a white pill here read as
  // one more button, and it does nothing when pressed.
  GameObject& coins = makePanel(world, menu, "CoinsPill", {300, 850, 0}, {360, 110}, kit::kInk.withAlpha(0.55f), 55);
  coins.get<Image>()->shape = Shape::Pill;
  makeCoinIcon(world, coins, "Coin", {-120, 0, 0}, 80);
  GameObject& coinsText = makeLabel(world, coins, names::kCoinsText, {40, 0, 0}, {220, 100}, "0", 60, kit::kWhite);
  ui.coinsText = coinsText.get<Label>();

  makeLabel(world, menu, "Title", {0, 620, 0}, {1000, 160}, "Wordwheel", 140, kit::kWhite);
  makeLabel(world, menu, "Subtitle", {0, 490, 0}, {1000, 70}, "Find the words in the wheel", 48, kit::kWhite);
  buildTitleWheel(world, menu);

  // Takes the colours of the theme stored at the time of building; later changes are left to the
  // ThemedLook added next.
  GameObject& play = makeButton(world, menu, names::kPlayButton, {0, -190, 0}, {680, 180}, "Play",
                                storedThemePalette(world).primary(), 84);
  // The theme buttons change the theme under the menu: Play follows.
  menu.add<ThemedLook>().followButton(play, Role::Accent, Role::OnAccent);
  // The five menu buttons and the theme panel's Back share this handler name, so the binding does
  // not say which one was pressed. What sets them apart here is the node name, taken from the
  // shared constants.
  play.get<Button>()->bind(ui, "mainmenuButtonClick");
  makeInkButton(world, menu, names::kLevelsButton, {0, -400, 0}, {680, 140}, "Levels")
      .get<Button>()
      ->bind(ui, "mainmenuButtonClick");
  makeInkButton(world, menu, names::kThemeButton, {-175, -570, 0}, {330, 140}, "Themes")
      .get<Button>()
      ->bind(ui, "mainmenuButtonClick");
  makeInkButton(world, menu, names::kShopButton, {175, -570, 0}, {330, 140}, "Shop")
      .get<Button>()
      ->bind(ui, "mainmenuButtonClick");
  makeInkButton(world, menu, names::kRewardButton, {0, -740, 0}, {680, 140}, "Daily reward")
      .get<Button>()
      ->bind(ui, "mainmenuButtonClick");
}

void buildThemePanel(World& world, GameObject& canvas, UIContoller& ui) {
  GameObject& panel = makeNode(world, &canvas, "ThemePanel");
  ui.themePanel = panel;
  makeLabel(world, panel, "Title", {0, 760, 0}, {1000, 120}, "Choose a theme", 88, kit::kWhite);

  const auto& palettes = themePalettes();
  // The theme the store holds carries the mark (its gold ring and tick).
  CurrentThemeMark& current = panel.add<CurrentThemeMark>();
  // Rounds up, so an odd last theme gets a row of its own: four themes make 2 rows, five make 3.
  const size_t rows = (palettes.size() + 1) / 2;
  // The rows share 1240 units from the top at 560 down to -680, which keeps them clear of the Back
  // button, whose upper edge is at -710. Two rows would get 620 each and are capped at 520; three
  // get about 413.
  const float rowHeight = std::min(520.0f, 1240.0f / static_cast<float>(rows));
  const float top = 560;
  for (size_t i = 0; i < palettes.size(); ++i) {
    const float x = i % 2 == 0 ? -235.0f : 235.0f;
    // The middle of the row: with rows of 520, themes 0 and 1 stand at y 300 and themes 2 and 3 at
    // -220.
    const float y = top - rowHeight * (static_cast<float>(i / 2) + 0.5f);
    const Vec2 size{440, rowHeight - 40};
    // The node's name is the theme's number counted from 1. The swatches share one click handler,
    // so this name is what tells them apart.
    GameObject& swatch = makePanel(world, panel, std::to_string(i + 1), {x, y, 0}, size, palettes[i].backgroundTop, 48);
    Image& image = *swatch.get<Image>();
    image.gradient = true;
    image.gradientBottom = palettes[i].backgroundBottom;
    image.outlineWidth = 6;
    image.outlineColor = kit::kWhite.withAlpha(0.8f);
    swatch.add<Button>().bind(ui, "thememenuButtonClick");
    // The name first: it is the swatch's caption (its first label).
    makeLabel(world, swatch, "Text", {0, -size.y / 2 + 56, 0}, {size.x - 40, 80}, palettes[i].name, 56, kit::kWhite);
    buildThemePicture(world, swatch, palettes[i]);
    // Added in palette order, so the mark at index i belongs to theme i.
    current.marks.emplace_back(&addCurrentMark(world, swatch));
  }
  GameObject& back = makeInkButton(world, panel, names::kThemeBackButton, {0, -780, 0}, {420, 140}, "Back");
  back.get<Button>()->bind(ui, "mainmenuButtonClick");
  // The back key presses this button too, so both ways out of the panel run the same handler.
  pressedByBack(back, BackRank::MenuPanel);
  panel.setActive(false);
}

void buildLoading(World& world, GameObject& canvas, UIContoller& ui) {
  GameObject& loading =
      makePanel(world, canvas, "Loading", {}, {Viewport::kCanvasWidth, Viewport::kCanvasHeight}, kit::kDim, 0);
  // Keeps taps from reaching the menu under the cover.
  loading.get<Image>()->blocksInput = true;
  onDialogLayer(loading);
  GameObject& card = makePanel(world, loading, "Card", {}, {620, 220}, kit::kInk, 60);
  makeLabel(world, card, "Text", {}, {560, 120}, "Loading\u2026", 72, kit::kWhite);
  // The cover is not switched off here, unlike the theme panel; showing and hiding it is left to
  // whoever uses this field.
  ui.Loading = loading;
}

}  // namespace ww
