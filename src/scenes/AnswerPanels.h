#pragma once
// The answer boxes of the game screen: the five small-panel templates ("2panel".."6panel", placed
// under "lessthensix" by the level) and the fixed six-row panel "GreaterSix".
//
// A box: an image and an animator, with children letter (0), cover (1) and gift icon (2).
#include <string>

#include "platform/GameObject.h"
#include "platform/Prefab.h"
#include "platform/World.h"
#include "scenes/SceneKit.h"

namespace ww {

class LevelHandler;

namespace panels {
// Box pitch and size of the small panels, in the units of "lessthensix": the level's x table
// centres a panel of L boxes that are this far apart.
inline constexpr float kSmallPitch = 116;
inline constexpr float kSmallBox = 106;
// Where "lessthensix" sits and how it is scaled before the level's layout (BoardLayout) fits it to
// the panels placed in it.
inline constexpr Vec3 kHolderAt{0, 90, 0};
inline constexpr float kHolderScale = 0.85f;
// The six-row panel, in canvas units.
inline constexpr float kRowPitch = 110;
inline constexpr float kRowTop = 660;
inline constexpr float kRowBoxPitch = 106;
inline constexpr float kRowBox = 96;
}  // namespace panels

GameObject& makeAnswerBox(World& world, GameObject& parent, const std::string& name, Vec3 at, float size,
                          const std::string& coverName, const ThemePalette& palette);
// The template for a word of `letters` letters; copies are named "<letters>panel(Clone)".
Prefab smallPanelPrefab(World& world, int letters, const ThemePalette& palette);
// "lessSix" with "lessthensix" under `parent` (hidden), and the five templates on the handler.
void buildSmallPanels(World& world, GameObject& parent, LevelHandler& level, const ThemePalette& palette);
// "GreaterSix" with "ThreeRows" and "SixRows" (hidden), its letter labels and hint order on the handler.
void buildSixRowPanel(World& world, GameObject& parent, LevelHandler& level, const ThemePalette& palette);

}  // namespace ww
