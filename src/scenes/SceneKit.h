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

struct ThemePalette {
  std::string name;
  Color backgroundTop;
  Color backgroundBottom;
  Color accent;       // primary buttons, highlights
  Color accentDark;   // pressed and secondary buttons
  Color panel;        // dialog and card fill
  Color text;         // text on the background
  Color boxCover;     // covered answer box
  Color boxFound;     // revealed answer box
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
inline constexpr Color kLockedRed{0.86f, 0.25f, 0.25f, 1};
}  // namespace kit

GameObject& makeNode(World& world, GameObject* parent, const std::string& name, Vec3 at = {}, Vec2 size = {});
GameObject& makeLabel(World& world, GameObject& parent, const std::string& name, Vec3 at, Vec2 size,
                      const std::string& text, float fontSize, Color color = kit::kWhite);
GameObject& makePanel(World& world, GameObject& parent, const std::string& name, Vec3 at, Vec2 size, Color fill,
                      float cornerRadius = 36);
// A rounded button with a caption (and an optional icon); bind it with get<Button>()->bind(...).
GameObject& makeButton(World& world, GameObject& parent, const std::string& name, Vec3 at, Vec2 size,
                       const std::string& caption, Color fill, float fontSize = 52);
// A round icon button.
GameObject& makeIconButton(World& world, GameObject& parent, const std::string& name, Vec3 at, float diameter,
                           const std::string& icon, Color fill);
// A full-canvas dimmer that shields what is behind it, with a centred card and a title; hidden.
// Returns the dimmer (the dialog object); the card is its child 0, the title the card's child 0.
GameObject& makeDialog(World& world, GameObject& parent, const std::string& name, Vec2 cardSize,
                       const std::string& title, Color card = Color{1, 1, 1, 1});
// The full-canvas background gradient.
GameObject& makeBackground(World& world, GameObject& parent, const std::string& name, const ThemePalette& palette);

}  // namespace ww
