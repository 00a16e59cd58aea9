#pragma once
// The parts of the "levelSelection" scene: the theme backdrops, the main menu, the theme panel,
// the level-selection panel with its packs, group lists and level-button panels, and the loading
// cover. Each builder fills the controller's fields that refer to what it builds.
#include <vector>

#include "platform/Handle.h"

namespace ww {

class GameObject;
class UIContoller;
class World;

// One backdrop per theme under a new holder (each hidden), named prefix + "1" upward.
void buildThemeBackdrops(World& world, GameObject& parent, const char* holderName, const char* prefix,
                         std::vector<Handle<GameObject>>& entries);
void buildMainMenu(World& world, GameObject& canvas, UIContoller& ui);
void buildThemePanel(World& world, GameObject& canvas, UIContoller& ui);
void buildLevelSelectionPanel(World& world, GameObject& canvas, UIContoller& ui);
void buildLoading(World& world, GameObject& canvas, UIContoller& ui);

}  // namespace ww
