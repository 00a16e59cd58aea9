#pragma once
// Every scene of the game, registered by name.
namespace ww {

class SceneRegistry;

void registerGameScenes(SceneRegistry& registry);

}  // namespace ww
