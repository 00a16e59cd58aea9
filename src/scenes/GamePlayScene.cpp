#include "scenes/GamePlayScene.h"

#include "platform/World.h"

namespace ww {

// Placeholder until the scene's content lands.
void buildGamePlayScene(World& world) { world.create("GamePlay"); }

}  // namespace ww
