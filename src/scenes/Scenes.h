#pragma once
// Every scene of the game, registered by name, and the icons they draw.
namespace ww {

class SceneRegistry;

void registerGameScenes(SceneRegistry& registry);

}  // namespace ww
