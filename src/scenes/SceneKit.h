#pragma once
// Named helpers for the shapes every scene repeats: labels, panels, round buttons, dialogs, and
// the colour themes. Coordinates are canvas units (1080 x 1920, origin at the centre, y up).
//
//   GameObject& dialog = makeDialog(world, canvas, "PauseDialog", {760, 700}, "Paused");
//   makeButton(world, dialog, "ResumeButton", {0, -120}, {420, 130}, "Resume", palette.accent)
//       .get<Button>()->bind(ui, "Resume");
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/World.h"

namespace ww {

// A colour with the colour of what is written on it.
struct ButtonLook {
  Color fill;
  Color text;
};

// A theme's colours. Every pair of a fill and the text on it reads at 4.5:1 or more (WCAG AA for
// small text), and white text reads so on the whole background gradient, bubbles included; the
// contrast test over every screen and theme keeps it so.
struct ThemePalette {
  std::string name;
  Color backgroundTop;
  Color backgroundBottom;
  Color accent;        // primary buttons (Play, Next Level, Resume, Claim), the available day
  Color onAccent;      // text and icons on accent
  Color accentDark;    // secondary buttons, the taken letters and the trail
  Color onAccentDark;  // text and icons on accentDark
  Color panel;         // dialog and card fill
  Color onPanel;       // text on panel
  Color text;          // text on the background
  Color boxCover;      // covered answer box
  Color boxFound;      // the tile of a revealed answer box
  Color boxLetter;     // a revealed box's rim and letter (revealing gives the letter the rim's colour)
  Color bubble;        // the soft bubbles over the background

  ButtonLook primary() const { return {accent, onAccent}; }
  ButtonLook secondary() const { return {accentDark, onAccentDark}; }
};

// The colour themes in theme order; theme buttons "1" upward and "thePrefs" index this list.
const std::vector<ThemePalette>& themePalettes();
// The palette for a stored theme number; out-of-range numbers give theme 0.
const ThemePalette& themePalette(int theme);

namespace kit {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kInk{0.13f, 0.15f, 0.22f, 1};
inline constexpr Color kDim{0.03f, 0.04f, 0.08f, 0.62f};
inline constexpr Color kCoinGold{0.98f, 0.77f, 0.18f, 1};
inline constexpr Color kCoinMark = Color::rgb(176, 120, 20);  // the coin's rim and star
// The canvas layer of every dialog: above the board, the wheel's letters and every effect that
// moves over them (letters and coins in flight, the meaning card), below the notices.
inline constexpr int kDialogLayer = 5;
}  // namespace kit

GameObject& makeNode(World& world, GameObject* parent, const std::string& name, Vec3 at = {}, Vec2 size = {});
GameObject& makeLabel(World& world, GameObject& parent, const std::string& name, Vec3 at, Vec2 size,
                      const std::string& text, float fontSize, Color color = kit::kWhite);
GameObject& makePanel(World& world, GameObject& parent, const std::string& name, Vec3 at, Vec2 size, Color fill,
                      float cornerRadius = 36);
// A rounded button with a caption (and an optional icon); bind it with get<Button>()->bind(...).
GameObject& makeButton(World& world, GameObject& parent, const std::string& name, Vec3 at, Vec2 size,
                       const std::string& caption, Color fill, float fontSize = 52);
// The same in a look: its fill and its caption's colour.
GameObject& makeButton(World& world, GameObject& parent, const std::string& name, Vec3 at, Vec2 size,
                       const std::string& caption, ButtonLook look, float fontSize = 52);
// The game's one coin: a gold disc with its rim and star, the same in the menus, the game screen,
// the shop and the rewards.
GameObject& makeCoinIcon(World& world, GameObject& parent, const std::string& name, Vec3 at, float diameter);
// A round icon button.
GameObject& makeIconButton(World& world, GameObject& parent, const std::string& name, Vec3 at, float diameter,
                           const std::string& icon, Color fill);
// A full-canvas dimmer that shields what is behind it, with a centred card and a title; hidden.
// Returns the dimmer (the dialog object); the card is its child 0, the title the card's child 0.
GameObject& makeDialog(World& world, GameObject& parent, const std::string& name, Vec2 cardSize,
                       const std::string& title, Color card = Color{1, 1, 1, 1}, Color titleColor = kit::kInk);
// The same in the theme's card and text colours.
GameObject& makeDialog(World& world, GameObject& parent, const std::string& name, Vec2 cardSize,
                       const std::string& title, const ThemePalette& palette);
// Puts a dialog (or a cover like it) on the dialog layer, over whatever moves on the board.
GameObject& onDialogLayer(GameObject& dialog);
// The full-canvas background gradient.
GameObject& makeBackground(World& world, GameObject& parent, const std::string& name, const ThemePalette& palette);
// The palette of the theme the store holds ("thePrefs").
const ThemePalette& storedThemePalette(const World& world);

// What the back key (Escape) presses when several such controls are shown, lowest first: the
// game screen's pause, leaving the reward scene, a menu panel's back, then a pack's, then a level
// panel's (the deepest panel shown goes first), the pause dialog's resume, the shop's close, a
// popup's, and a notice's in front of everything.
enum class BackRank { Pause, LeaveScene, MenuPanel, PackPanel, LevelPanel, Dialog, Shop, Popup, Notice };
// Makes the button one the back key presses, at that rank; returns it.
GameObject& pressedByBack(GameObject& button, BackRank rank);

}  // namespace ww
