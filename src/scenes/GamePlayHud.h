#pragma once
// The controls around the board: top bar (pause, shop, pack caption, level, coins), hint and
// shuffle, the sound and music toggles, the praise caption, the glow and the floating gift
// amount, the theme decorations, and the dialogs (pause, level complete with the gift button,
// rate-us, shop, loading).
#include "platform/GameObject.h"
#include "platform/World.h"
#include "scenes/SceneKit.h"

namespace ww {

class LevelHandler;
class UIManager;

void buildThemeDecorations(World& world, GameObject& canvas, UIManager& ui);
void buildTopBar(World& world, GameObject& canvas, UIManager& ui, LevelHandler& level, const ThemePalette& palette);
void buildBoardEffects(World& world, GameObject& canvas, LevelHandler& level, const ThemePalette& palette);
void buildSideControls(World& world, GameObject& canvas, UIManager& ui, LevelHandler& level,
                       const ThemePalette& palette);
void buildDialogs(World& world, GameObject& canvas, UIManager& ui, LevelHandler& level, const ThemePalette& palette);

}  // namespace ww
