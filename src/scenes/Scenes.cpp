/*
 * Enters the three scene builders under their shared names and fills the registry's icon set in
 * the same call, so one call covers scenes and icons.
 */
#include "scenes/Scenes.h"

#include "platform/SceneRegistry.h"
#include "scenes/DailyRewardsScene.h"
#include "scenes/GameIcons.h"
#include "scenes/GamePlayScene.h"
#include "scenes/LevelSelectionScene.h"
#include "state/GameNames.h"

namespace ww {

void registerGameScenes(SceneRegistry& registry) {
  registry.add(names::kLevelSelection, buildLevelSelectionScene);
  registry.add(names::kGamePlay, buildGamePlayScene);
  registry.add(names::kDailyRewardsScene, buildDailyRewardsScene);
  registerGameIcons(registry.icons());
}

}  // namespace ww
