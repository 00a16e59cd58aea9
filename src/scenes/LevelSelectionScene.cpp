#include "scenes/LevelSelectionScene.h"

#include "platform/World.h"

namespace ww {

// Placeholder until the scene's content lands.
void buildLevelSelectionScene(World& world) { world.create("LevelSelection"); }

}  // namespace ww
