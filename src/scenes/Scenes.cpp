#include "scenes/Scenes.h"

#include "platform/SceneRegistry.h"
#include "scenes/DailyRewardsScene.h"
#include "scenes/GamePlayScene.h"
#include "scenes/LevelSelectionScene.h"

namespace ww {

void registerGameScenes(SceneRegistry& registry) {
  registry.add("levelSelection", buildLevelSelectionScene);
  registry.add("GamePlay", buildGamePlayScene);
  registry.add("DailyRewardsExampleCanvas", buildDailyRewardsScene);
}

}  // namespace ww
